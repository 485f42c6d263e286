#pragma once

#include "frame/singleton.h"

namespace ember::AFramework {

/// The service framework's queue of actions for its next frame step, through which its ad stack takes up
/// what the ad network reports, so that it never acts inside another component's call.
class MainThreadDispatcher final : public FrameworkSingleton<MainThreadDispatcher> {
public:
    /// Made when there is none.
    static void Enqueue(Callback<> action) { instance()->actions.push_back(std::move(action)); }

private:
    void OnFrame() override {
        for (const Callback<>& action : std::exchange(actions, {})) action.CallGuarded();
    }

    std::vector<Callback<>> actions;
};

}  // namespace ember::AFramework
