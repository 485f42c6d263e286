#pragma once

#include "engine/core/callback.h"

/// Lets several users share one check of the online services.
namespace ember::Kelmox::CloudService::CloudInstance {

bool HasInstance();
/// Calls back once the services are available; at once if that is known. After a check that failed, the
/// callback waits for the check that the next call starts.
void CheckAndTryInit(Callback<> onAvailable);

}  // namespace ember::Kelmox::CloudService::CloudInstance
