#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/current.h"
#include "engine/scene/component.h"

namespace ember {

/// Runs the routines and delayed calls of all components, in the order in which they were started.
class Scheduler : public Current<Scheduler> {
public:
    enum class Kind { Routine, DelayedCall };

    /// Some of one component's tasks; what is left unset matches all.
    struct Selection {
        const Component* owner;
        std::optional<Kind> kind;
        std::optional<std::string_view> name;
        std::optional<TaskId> id;
    };

    /// Runs the first step at once.
    TaskId Start(Component& owner, Kind kind, std::string_view name, Routine routine);
    void Stop(const Selection& selection);
    bool Has(const Selection& selection) const;

    void Run();
    /// Stopping only marks a task, since it may be in the middle of a step; this lets go of it.
    void FreeStopped();

private:
    struct Task {
        Component* owner;
        Kind kind;
        std::string name;
        TaskId id;
        Routine routine;
        bool stopped = false;

        bool IsIn(const Selection& selection) const;
        void Advance();
    };

    std::vector<std::unique_ptr<Task>> tasks;
    unsigned lastId = 0;
};

}  // namespace ember
