/*
 * Keeps one list of listeners per event and calls them in order of registration when the event is
 * posted. Lapsed listeners are swept out whenever a list is fetched through `ListenersOf`, so
 * owners need not unregister. All posts and registrations share the one set of lists.
 */
#include "frame/events.h"

#include "engine/core/class_wide.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"

namespace ember::GameTool {

EventListener EventListener::WhileEnabled() const {
    EventListener limited = *this;
    // Remembers the owner's count as it stands now. If it is 2 here and later 3, the listener has
    // lapsed, and enabling the owner again does not revive it.
    limited.timesDisabled = owner->TimesDisabled();
    return limited;
}

bool EventListener::HasLapsed() const {
    return !owner || owner->IsDoomed() || (timesDisabled && *timesDisabled != owner->TimesDisabled());
}

namespace EventDispatcher {
namespace {

using Listeners = std::vector<std::shared_ptr<const EventListener>>;

// `SetMusic` is 29, which makes 30 lists; those for the unused values 9 to 11 stay empty. An event
// placed after it must take over here, or `at` throws.
constexpr size_t kEventCount = static_cast<size_t>(EventID::SetMusic) + 1;
constinit ClassWide<std::vector<Listeners>> listenersByEvent{
    [] { return std::vector<Listeners>(kEventCount); }};

Listeners& WithoutLapsed(Listeners& listeners) {
    std::erase_if(listeners, [](const auto& listener) { return listener->HasLapsed(); });
    return listeners;
}

Listeners& ListenersOf(EventID event) {
    return WithoutLapsed(listenersByEvent->at(static_cast<size_t>(event)));
}

}  // namespace

void RegisterListener(EventID event, EventListener listener) {
    ListenersOf(event).push_back(std::make_shared<EventListener>(std::move(listener)));
}

void RemoveListener(EventID event, const EventListener& listener) {
    Listeners& listeners = ListenersOf(event);
    if (listeners.empty()) Log::Warning("RemoveListener, event : {0}, no listener found", NameOf(event));
    const auto place = std::ranges::find_if(listeners, [&](const auto& other) { return *other == listener; });
    if (place != listeners.end()) listeners.erase(place);
}

void PostEvent(EventID event, Component* sender, bool param) {
    // A copy, since listeners may change the bus.
    const Listeners listeners = ListenersOf(event);
    if (listeners.empty() && Log::IsEnabled()) {
        Log::Warning("PostEvent, event : {0}, no listener for this event", NameOf(event));
    }
    for (const auto& listener : listeners) {
        // An earlier listener in this same post may have disabled or doomed this one's owner since
        // the copy was made.
        if (listener->HasLapsed()) continue;
        try {
            (*listener)(sender, param);
        } catch (const std::exception& error) {
            Log::Warning("Error when PostEvent : {0}, message : {1}", NameOf(event), error.what());
            Faults::Report(listener->Owner().Path(), error.what());
            // Compares pointers, not listeners, so of two equal registrations only the one that
            // threw goes. The list is fetched anew because the call may have changed it.
            std::erase(ListenersOf(event), listener);
        }
    }
}

void ClearAllListener() {
    for (Listeners& listeners : *listenersByEvent) listeners.clear();
}

void RemoveRedundancies() {
    for (Listeners& listeners : *listenersByEvent) WithoutLapsed(listeners);
}

}  // namespace EventDispatcher
}  // namespace ember::GameTool
