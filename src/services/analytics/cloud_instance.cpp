/*
 * Queues callbacks in a signal while a single check runs, then records the services and releases
 * the whole queue on success.
 */
#include "services/analytics/cloud_instance.h"

#include "engine/core/class_wide.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "platform/online/online_services.h"

namespace ember::Kelmox::CloudService::CloudInstance {
namespace {

constinit ClassWide<Ref<OnlineServices>> sInstance;
constinit ClassWide<Signal<>> EventOnInitSuccess;
constinit ClassWide<bool> sIsInitializing;

void FinishCheck(ServiceStatus status) {
    // Cleared before the status is tested, so that a failed check does not block the next one.
    sIsInitializing = false;
    if (status != ServiceStatus::Available)
        return Log::Error("The online services cannot start: {}", NameOf(status));
    // Set before the signal is raised, so HasInstance is already true inside the callbacks, which
    // then run once and are dropped.
    sInstance = &OnlineServices::Get();
    EventOnInitSuccess->Raise();
    EventOnInitSuccess->Clear();
    Log::Info("The online services are available.");
}

}  // namespace

bool HasInstance() { return static_cast<bool>(*sInstance); }

void CheckAndTryInit(Callback<> onAvailable) {
    if (HasInstance()) return onAvailable();
    EventOnInitSuccess->Add(std::move(onAvailable));
    if (!std::exchange(*sIsInitializing, true)) OnlineServices::Check({&OnlineServices::Get(), FinishCheck});
}

}  // namespace ember::Kelmox::CloudService::CloudInstance
