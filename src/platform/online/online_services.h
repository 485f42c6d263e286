#pragma once

#include "engine/core/action_queue.h"

namespace ember {

enum class ServiceStatus { Available, Disabled, Missing, NeedsUpdate };

/// Says whether the device has what the online services need.
class OnlineServices : public Current<OnlineServices>, public Object {
public:
    /// The local services always are; tests set another.
    ServiceStatus status = ServiceStatus::Available;

    static void Check(const Callback<ServiceStatus>& onAnswer) {
        ActionQueue::Post({&Get(), [onAnswer] { onAnswer.CallGuarded(Get().status); }});
    }
};

}  // namespace ember
