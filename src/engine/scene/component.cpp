/*
 * Drives a component through its life: loaded, created, started, finally destroyed, with any
 * number of enables and disables between. Refresh compares whether it should run with whether it
 * does, and calls a hook only on a change. State is updated before a hook is called, because the
 * hook may switch or destroy its own component. Destroy marks and queues; Finish later makes the
 * last call.
 */
#include "engine/scene/component.h"

#include "engine/scene/registry.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace ember {
namespace {

using Kind = Scheduler::Kind;

Routine CallLater(const Component* owner, float seconds, std::function<void()> call) {
    co_await GameSeconds(seconds);
    // The component may have been doomed during the wait.
    if (!owner->IsDoomed()) call();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    ownSwitch = enabled;
    Refresh();
}

void Component::Destroy() {
    if (IsDoomed()) return;
    // Set before Refresh, which therefore calls OnDisable now if the component is running.
    // OnDestroy waits for Finish.
    isDoomed = true;
    StopRoutines();
    Refresh();
    World::Get().doomedComponents.emplace_back(this);
}

// A component without a node counts as doomed, so callers that pass this test may dereference
// `node`.
bool Component::IsDoomed() const { return isDoomed || !node || node->IsDoomed(); }

std::string Component::Path() const {
    return fmt::format("{} ({})", node ? node->Path() : "", FullTypeName(typeid(*this)));
}

TaskId Component::Start(std::string_view name, Routine routine) {
    if (IsDoomed() || !node->IsActiveInScene()) return TaskId::None;
    // Never reset; it spares components that have had no task a search in the scheduler.
    hasTasks = true;
    return Scheduler::Get().Start(*this, Kind::Routine, name, std::move(routine));
}

TaskId Component::Delay(std::string_view name, float seconds, std::function<void()> call) {
    if (IsDoomed()) return TaskId::None;
    hasTasks = true;
    return Scheduler::Get().Start(*this, Kind::DelayedCall, name, CallLater(this, seconds, std::move(call)));
}

void Component::Stop(std::string_view name) { Scheduler::Get().Stop({.owner = this, .name = name}); }

void Component::Stop(TaskId task) { Scheduler::Get().Stop({.owner = this, .id = task}); }

void Component::StopRoutines() {
    if (hasTasks) Scheduler::Get().Stop({this, Kind::Routine});
}

void Component::CancelDelayedCalls() {
    if (hasTasks) Scheduler::Get().Stop({this, Kind::DelayedCall});
}

bool Component::IsPending(std::string_view name) const {
    return Scheduler::Get().Has({.owner = this, .name = name});
}

void Component::RunStep(Phase phase) {
    const bool hasStarted = stage == Stage::Started;
    Guard(*this, [&] {
        // Animate and Layout are tested before `hasStarted`, so they run even ahead of OnStart;
        // the other steps wait for it.
        if (phase == Phase::Animate) OnAnimate();
        else if (phase == Phase::Layout) OnLayout();
        else if (!hasStarted) return;
        else if (phase == Phase::Frame) OnFrame();
        else if (phase == Phase::LateFrame) OnLateFrame();
        else OnPhysicsStep();
    });
}

void Component::CreateIfDue() {
    if (stage != Stage::Loaded || isDoomed || !node->IsActiveInScene()) return;
    // While OnCreate runs, this stage keeps Refresh from enabling the component and a nested call
    // from creating it twice.
    stage = Stage::Creating;
    Guard(*this, [&] { OnCreate(); });
    stage = Stage::Created;
}

void Component::StartIfDue() {
    // One that is not running stays Created and is queued again by Refresh when it next runs.
    if (stage != Stage::Created || !isRunning) return;
    stage = Stage::Started;
    Guard(*this, [&] { OnStart(); });
}

void Component::Refresh() {
    const bool shouldRun = stage >= Stage::Created && ownSwitch && !isDoomed && node->IsActiveInScene();
    if (shouldRun == isRunning) return;
    isRunning = shouldRun;
    if (isRunning) {
        if (!std::exchange(hasRun, true)) World::Get().Enlist(*this);
        // Disabling and enabling before the start queues it twice; StartIfDue ignores the second
        // entry because the stage has moved on.
        if (stage != Stage::Started) World::Get().pendingStarts.emplace_back(this);
    } else {
        ++timesDisabled;
    }
    Guard(*this, [&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
    isDoomed = true;
    CancelDelayedCalls();
    // Resetting the stage makes a second Finish skip OnDestroy, and one that was never created
    // skips it as well. `isDoomed` prevents a new creation.
    if (std::exchange(stage, Stage::Loaded) != Stage::Loaded) Guard(*this, [&] { OnDestroy(); });
}

}  // namespace ember
