#include "engine/scene/scheduler.h"

#include <algorithm>

namespace ember {

bool Scheduler::Task::IsIn(const Selection& selection) const {
    return owner == selection.owner && !stopped && kind == selection.kind.value_or(kind) &&
           name == selection.name.value_or(name) && id == selection.id.value_or(id);
}

void Scheduler::Task::Advance() {
    bool hasEnded = true;  // stays so when the step throws
    Guard(*owner, [&] { hasEnded = routine.Advance(stopped); });
    if (hasEnded) stopped = true;
}

TaskId Scheduler::Start(Component& owner, Kind kind, std::string_view name, Routine routine) {
    const TaskId id{++lastId};
    tasks.emplace_back(new Task{&owner, kind, std::string(name), id, std::move(routine)})->Advance();
    return id;
}

void Scheduler::Stop(const Selection& selection) {
    for (const auto& task : tasks) {
        if (task->IsIn(selection)) task->stopped = true;
    }
}

bool Scheduler::Has(const Selection& selection) const {
    return std::ranges::any_of(tasks, [&](const auto& task) { return task->IsIn(selection); });
}

void Scheduler::Run() {
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (!tasks[i]->stopped) tasks[i]->Advance();
    }
}

void Scheduler::FreeStopped() {
    // A routine's locals may start tasks as they are destroyed, so they go only once the list is whole again.
    std::vector<std::unique_ptr<Task>> stopped;
    for (auto& task : tasks) {
        if (task->stopped) stopped.push_back(std::move(task));
    }
    std::erase(tasks, nullptr);
}

}  // namespace ember
