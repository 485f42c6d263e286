#pragma once

#include <bitset>
#include <functional>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace ember {

class Collider;
class Node;
struct Collision;

/// Names one routine or delayed call.
enum class TaskId : unsigned { None };

/// The hooks that run again and again, in the order of a frame.
enum class Phase { PhysicsStep, Frame, Animate, LateFrame, Layout };
inline constexpr size_t kPhaseCount = 5;

/// Something that a node is or does: a script, a renderer, a collider. docs/architecture.md says when hooks
/// run.
class Component : public Object {
public:
    /// The node that carries it; set before any field or hook.
    Ref<Node> node;

    bool IsEnabled() const { return ownSwitch; }
    void SetEnabled(bool enabled);
    /// Between its `OnEnable` and its `OnDisable`: enabled, and on a node that is active in the scene.
    bool IsRunning() const { return isRunning; }
    /// For things that hold until its next `OnDisable`.
    unsigned TimesDisabled() const { return timesDisabled; }

    /// Destroys this component alone, in the way that `Node::Destroy` describes.
    void Destroy();
    /// It or its node has been told to go.
    bool IsDoomed() const;

    std::string Path() const override;

    /// Runs the routine's first step now. It ends when the node is deactivated, and never starts on such a
    /// node.
    TaskId Start(Routine routine) { return Start("", std::move(routine)); }
    TaskId Start(std::string_view name, Routine routine);
    /// Calls a function after some game time, whether or not the node is still active then.
    TaskId Delay(float seconds, std::function<void()> call) { return Delay("", seconds, std::move(call)); }
    TaskId Delay(std::string_view name, float seconds, std::function<void()> call);

    /// Stops every routine and delayed call of this component with that name, or the one with that id.
    void Stop(std::string_view name);
    void Stop(TaskId task);
    void StopRoutines();
    void CancelDelayedCalls();
    bool IsPending(std::string_view name) const;

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    /// All data has been read, and no other hook has run; the node may be inactive. For checking and
    /// preparing the component's own fields: what it throws stops the load.
    virtual void OnLoad() {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class NodeBuilder;
    friend class World;

    // A step that is not overridden says so at its first call, and is never called again.
    virtual void OnPhysicsStep() { Skip(Phase::PhysicsStep); }
    virtual void OnFrame() { Skip(Phase::Frame); }
    virtual void OnLateFrame() { Skip(Phase::LateFrame); }
    /// For the engine's players (clips, skeletons, particles): after the tweens, and from the first frame on.
    virtual void OnAnimate() { Skip(Phase::Animate); }
    /// For the engine's canvases and layouts: the last step before drawing, and from the first frame on.
    virtual void OnLayout() { Skip(Phase::Layout); }
    /// For the engine's physics, on a node that reports its moves: its pose or its place in the tree has
    /// changed. Called once until the pose is next read; it may only take note.
    virtual void OnMoved() {}
    /// For the engine's canvases and layouts: their node has become active, and the scripts that this wakes
    /// have yet to run.
    virtual void OnActivating() {}

    void Skip(Phase phase) { skipped.set(static_cast<size_t>(phase)); }
    void RunStep(Phase phase);
    void CreateIfDue();
    void StartIfDue();
    /// Calls `OnEnable` or `OnDisable` if the component's state asks for it.
    void Refresh();
    void Finish();

    enum class Stage { Loaded, Creating, Created, Started };

    Stage stage = Stage::Loaded;
    std::bitset<kPhaseCount> skipped;
    unsigned timesDisabled = 0;
    bool ownSwitch = true;
    bool isRunning = false;
    bool hasRun = false;
    bool hasTasks = false;
    bool isDoomed = false;
};

}  // namespace ember
