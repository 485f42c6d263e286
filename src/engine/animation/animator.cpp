/*
 * Runs a state machine whose states each play one clip. Loading builds the clips, then a state for
 * each, and then turns the names of the exits into pointers. From then on triggers, flags and the
 * ends of clips all lead through `Enter`, which starts the clip in the base class. `states` and
 * `clips` run parallel and are pointed into, so neither may grow or be reordered after loading.
 */
#include "engine/animation/animator.h"

namespace ember {

void Animator::Describe(Schema<Animator>& schema) {
    schema.Include<ClipRunner>()
        .Field("states", &Animator::stateData)
        .Operation("Play", &Animator::Play)
        .Operation("Trigger", &Animator::Trigger)
        .Operation("RaiseFlag", &Animator::RaiseFlag);
}

void Animator::Play(std::string_view name) { Enter(StateOf(ClipNamed(name))); }

void Animator::Trigger(std::string_view trigger) {
    // A script's own OnEnable may come before the animator's.
    const State& from = state ? *state : states.front();
    if (const auto exit = from.on.find(trigger); exit != from.on.end()) {
        Enter(*exit->second);
    } else if (const Clip* namesake = FindClip(trigger)) {
        // An exit in `on` restarts even the current state, but a namesake that is still playing is
        // left alone.
        if (namesake != from.clip || !IsPlaying()) Enter(StateOf(*namesake));
    } else if (std::ranges::none_of(states, [&](const State& other) { return other.on.contains(trigger); })) {
        // Only a trigger that no state knows is a fault. One that belongs to another state has no
        // meaning at the moment and is ignored.
        throw Fault("'{}' has no trigger '{}'", node->Path(), trigger);
    }
}

void Animator::SetFlag(std::string_view flag, bool value) {
    const auto match = flags.find(flag);
    // The flags are those that some `when` mentions. The name is checked before the node's
    // activity, so a wrong one is noticed even while the node is inactive.
    if (match == flags.end()) throw Fault("'{}' has no flag '{}'", node->Path(), flag);
    if (node->IsActiveInScene()) match->second = value;
}

void Animator::OnLoad() {
    for (const auto& [name, clip] : stateData.Entries())
        clips.push_back(Clip(name.Text(), clip, *node, {"next", "on", "when"}));
    if (clips.empty()) throw Fault("it has no states");
    for (const Clip& clip : clips) states.push_back({&clip});
    // Needs all the states in place, as an exit may lead to a later one. The data is expanded
    // again because a clip does not keep its exits, and a shared clip may bring some along.
    for (State& from : states) ReadExits(from, Clip::Expand(stateData[from.clip->name]));
}

void Animator::ReadExits(State& from, const Data& data) {
    constexpr std::string_view kNot = "not ";
    if (const Data& next = data["next"]) {
        // A looping clip does not reach an end, and a ring of clips without length would pass the
        // spare time on endlessly.
        if (from.clip->loops || from.clip->length == 0)
            next.Fail("'next' needs a clip with a length and an end");
        from.next = &StateNamed(next);
    }
    for (const auto& [trigger, to] : data["on"].Entries()) from.on[trigger.Text()] = &StateNamed(to);
    for (const auto& [condition, to] : data["when"].Entries()) {
        const bool isNegated = condition.Text().starts_with(kNot);
        // For "not hurt" this is the flag "hurt", with false as the wanted value. The lookup
        // creates the flag as false, and entries of a map stay in place, so its address can be
        // kept.
        const bool& flag = flags[condition.Text().substr(isNegated ? kNot.size() : 0)];
        from.when.push_back({&flag, !isNegated, &StateNamed(to)});
    }
}

Animator::State& Animator::StateNamed(const Data& name) {
    const Clip* clip = FindClip(name.Text());
    if (!clip) name.Fail("there is no state '{}'", name.Text());
    return StateOf(*clip);
}

void Animator::OnEnable() {
    if (!state) Enter(states.front());
}

void Animator::OnDisable() {
    // If only the component was disabled, the state and pose are kept and `OnEnable` leaves them
    // alone.
    if (node->IsActiveInScene()) return;
    Halt();
    state = nullptr;
    for (auto& [name, value] : flags) value = false;
    for (State& past : states) {
        if (std::exchange(past.wasEntered, false) && !IsDoomed()) past.clip->PutToRest();
    }
}

void Animator::OnAnimate() {
    if (StepSeconds() <= 0) return;
    Run(StepSeconds());
    // An event in this step may have run a script that deactivated the node, which leaves no
    // current state to look at.
    if (!IsRunning()) return;
    const auto holds = [](const Condition& condition) { return *condition.flag == condition.value; };
    // The first condition that holds wins, and at most one is followed in a step.
    if (const auto exit = std::ranges::find_if(state->when, holds); exit != state->when.end())
        Enter(*exit->to);
}

void Animator::OnClipEnd(double spareSeconds) {
    if (!state->next) return;
    Enter(*state->next);
    // Keeps a chain of clips in time at any frame rate: at speed 1, a step of 0.1 s that begins
    // 0.04 s before the end gives the next clip 0.06 s.
    Run(spareSeconds);
}

void Animator::Enter(State& next) {
    if (!node->IsActiveInScene()) return;
    // Set before the clip begins, because showing its first frame can run scripts that trigger
    // this animator again.
    state = &next;
    next.wasEntered = true;
    Begin(*next.clip);
}

}  // namespace ember
