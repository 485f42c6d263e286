#pragma once

#include <set>
#include <stdexcept>
#include <string>

#include "engine/core/action_queue.h"

namespace ember {

/// The review flow, and what else is installed. A desktop has neither, so it only keeps count.
class AppMarket : public Current<AppMarket>, public Object {
public:
    // For tests.
    std::set<std::string> installed;
    bool isBroken = false;
    int reviewsLaunched = 0;

    /// Answers whether the flow can be launched.
    static void RequestReviewFlow(const Callback<bool>& onAnswer) {
        ActionQueue::Post({&Get(), [onAnswer] { onAnswer.CallGuarded(!Get().isBroken); }});
    }
    static void LaunchReviewFlow() { ++Get().reviewsLaunched; }

    /// Throws when the system refuses to say.
    static bool CanLaunch(const std::string& packageId) {
        if (Get().isBroken) throw std::runtime_error("the installed apps cannot be listed");
        return Get().installed.contains(packageId);
    }
};

}  // namespace ember
