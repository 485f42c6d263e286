#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/clip_runner.h"

namespace ember {

/// A state machine whose states are clips; it starts in the first. While its node is inactive it takes no
/// orders, and it comes back afresh: in the first state, with what its clips had changed put back.
class Animator final : public ClipRunner {
public:
    static void Describe(Schema<Animator>& schema);

    // A state, trigger or flag that the data does not know is a `Fault`.

    /// From its start.
    void Play(std::string_view name);
    /// Goes at once where the current state's `on` leads. Failing that, goes to the state that is named like
    /// the trigger, unless that is playing already.
    void Trigger(std::string_view trigger);
    /// The current state's `when` looks at the flags after each step.
    void SetFlag(std::string_view flag, bool value);
    void RaiseFlag(std::string_view flag) { SetFlag(flag, true); }

private:
    struct State;
    struct Condition {
        const bool* flag;
        bool value;
        State* to;
    };
    struct State {
        const Clip* clip;
        State* next = nullptr;
        std::map<std::string, State*, std::less<>> on;
        std::vector<Condition> when;
        bool wasEntered = false;
    };

    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;
    void OnClipEnd(double spareSeconds) override;

    void ReadExits(State& from, const Data& data);
    State& StateOf(const Clip& clip) { return states[&clip - clips.data()]; }
    State& StateNamed(const Data& name);
    void Enter(State& next);

    Data stateData;
    /// One for each clip.
    std::vector<State> states;
    State* state = nullptr;
    std::map<std::string, bool, std::less<>> flags;
};

}  // namespace ember
