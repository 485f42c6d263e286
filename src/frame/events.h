#pragma once

#include <any>
#include <functional>
#include <optional>

#include "engine/scene/component.h"

namespace ember {

enum class EventID {
    SwapPlayer,
    UpdateData,
    Victory,
    UpdateCoin,
    UpdateShopSkin,
    ActiveMagnet,
    DeActiveMagnet,
    PlayerDead,
    RevivePlayer,
    UpdateMagnetTime = 12,
    BannerShowing,  ///< with true when it was shown
    UpdateClashModeGameLevel,
    UpdateClashModeCharacterLevel,
    UpdateClashModeEnemyLevel,
    ClashModeCharacterLevelUp,
    ClashModeWinStep,
    ClashModeWinLevel,
    ClashModeLose,
    ClashModeNextStep,
    ClashModeNextLevel,
    ClashModeReplayLevel,
    PauseGame,
    ContinueGame,
    SetSound,  ///< with true for on
    ChangeBloodMode,
    UpdatePower,
    SetMusic  ///< with true for on
};

namespace GameTool {

/// A component's method or lambda that hears an event. It takes nothing, `(bool param)` or
/// `(Component* sender, bool param)`.
class EventListener {
public:
    template <std::derived_from<Component> Owner, class Code>
    EventListener(Owner* component, Code code) : owner(component), identity(code), isSame(IsSame<Code>) {
        if constexpr (std::is_member_function_pointer_v<Code>) call = Adapt(std::bind_front(code, component));
        else call = Adapt(std::move(code));
    }

    /// The same listener, until its owner is next disabled.
    EventListener WhileEnabled() const;
    bool HasLapsed() const;
    const Component& Owner() const { return *owner; }

    void operator()(Component* sender, bool param) const { call(sender, param); }
    /// The same method, or the same lambda, of the same component.
    bool operator==(const EventListener& other) const {
        return owner == other.owner && isSame(identity, other.identity);
    }

private:
    template <class Code>
    static auto Adapt(Code code) {
        return [code](Component* sender, bool param) {
            if constexpr (std::is_invocable_v<const Code&>) code();
            else if constexpr (std::is_invocable_v<const Code&, bool>) code(param);
            else code(sender, param);
        };
    }

    template <class Code>
    static bool IsSame(const std::any& own, const std::any& other) {
        const Code* match = std::any_cast<Code>(&other);
        if constexpr (std::is_member_function_pointer_v<Code>)
            return match && *match == std::any_cast<Code>(own);
        else return match != nullptr;
    }

    Ref<Component> owner;
    std::function<void(Component*, bool)> call;
    std::any identity;
    bool (*isSame)(const std::any&, const std::any&);
    std::optional<unsigned> timesDisabled;
};

/// The event bus. Listeners are called inside the post, in the order in which they were registered; one whose
/// owner is gone is dropped. The scene loader empties the bus at every scene change.
namespace EventDispatcher {

void RegisterListener(EventID event, EventListener listener);
/// Removes the first equal one.
void RemoveListener(EventID event, const EventListener& listener);
/// A listener that throws is removed, and the others still run.
void PostEvent(EventID event, Component* sender = nullptr, bool param = false);
void ClearAllListener();
/// Drops the listeners that have lapsed.
void RemoveRedundancies();

}  // namespace EventDispatcher

/// The bus as a script uses it, without any prefix: `PostEvent(this, EventID::UpdateCoin)`.
namespace EventDispatcherExtension {

/// For `OnEnable`. The subscription ends by itself when the component is disabled.
template <class Owner, class Code>
void ListenWhileEnabled(Owner* component, EventID event, Code code) {
    EventDispatcher::RegisterListener(event, EventListener(component, std::move(code)).WhileEnabled());
}

/// For `OnCreate` or `OnStart`. The component hears the event, enabled or not, until the scene changes.
template <class Owner, class Code>
void RegisterListener(Owner* component, EventID event, Code code) {
    EventDispatcher::RegisterListener(event, {component, std::move(code)});
}

template <class Owner, class Code>
void RemoveListener(Owner* component, EventID event, Code code) {
    EventDispatcher::RemoveListener(event, {component, std::move(code)});
}

inline void PostEvent(Component* sender, EventID event, bool param = false) {
    EventDispatcher::PostEvent(event, sender, param);
}

}  // namespace EventDispatcherExtension
}  // namespace GameTool

using namespace GameTool::EventDispatcherExtension;

}  // namespace ember
