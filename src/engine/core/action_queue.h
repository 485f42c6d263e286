#pragma once

#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/current.h"

namespace ember {

/// Actions that wait for the start of the next frame. Services answer through it, so that an answer never
/// arrives inside its own request.
class ActionQueue : public Current<ActionQueue> {
public:
    static void Post(Callback<> action) { Get().actions.push_back(std::move(action)); }

    void Run() {
        for (const Callback<>& action : std::exchange(actions, {})) action.CallGuarded();
    }

private:
    std::vector<Callback<>> actions;
};

}  // namespace ember
