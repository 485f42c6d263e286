#pragma once

#include "levels/heroes/hero_controller.h"

namespace ember {

class Animator;

/// What the two exit doors share: a door opens while its hero stands in it with his key, and after the win it
/// closes for good, with the hero behind it outside rescue levels. `Self` holds the twin's differences.
template <class Self>
class ExitDoor : public Component {
public:
    /// The door last created.
    static inline constinit ClassWide<Ref<Self>> Instance;

    /// The open animation has played and the door has not closed since.
    bool isOpen = false;
    Ref<Animator> anim;
    /// Where the door stands.
    Ref<Node> marker;

    static void Describe(Schema<Self>& schema) { schema.Link(Self::kMarkerName, &ExitDoor::marker); }

    Vec2 GetVictoryPos() const { return marker->Position() - Vec2{0, 0.5f}; }

protected:
    void OnCreate() override;

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Its hero, when `other` is his and he holds his key.
    auto KeyHolder(const Collider& other) const;
    void Close();
    Routine WaitForTheWin();
};

/// The fire hero's exit door. Only this one asks for the win, which it can complete but never start.
class OpenDoor final : public ExitDoor<OpenDoor> {
public:
    using Hero = FireController;
    static constexpr const char* kMarkerName = "FireDoor";
    static constexpr const char* kHeroTag = "Player";
    static constexpr const char* kOpenAnimation = "doorFire";
    static constexpr const char* kCloseAnimation = "doorFireClose";
    static constexpr bool kAsksForTheWin = true;

    /// The fire hero stands in it with his key. The rescue cage clears it; nothing decides on it.
    static inline constinit ClassWide<bool> openFire;
    static ClassWide<bool>& OpenFlag() { return openFire; }
};

/// The ice hero's exit door.
class openDoorIce final : public ExitDoor<openDoorIce> {
public:
    using Hero = IceController;
    static constexpr const char* kMarkerName = "IceDoor";
    static constexpr const char* kHeroTag = "PlayerIce";
    static constexpr const char* kOpenAnimation = "DoorIceOpen";
    static constexpr const char* kCloseAnimation = "DoorIceClose";
    static constexpr bool kAsksForTheWin = false;

    static inline constinit ClassWide<bool> openIce;
    static ClassWide<bool>& OpenFlag() { return openIce; }
};

/// A door for both heroes that was never finished: nothing marks the heroes present, so it stays closed.
class openDoorVa final : public Component {
public:
    static inline constinit ClassWide<Ref<openDoorVa>> Instance;
    static inline constinit ClassWide<bool> openVa;

    bool openVaF = false;
    bool openVaI = false;
    Template heartEffect;
    Ref<Node> pos1;
    Ref<Node> VaDoor;
    /// The effect is still to come.
    bool win = true;

    static void Describe(Schema<openDoorVa>& schema);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerExit(Collider& other) override;
};

/// Rescue levels by their build index, as the doors tell them: 4, then 16, 26, 36 and so on.
bool IsRescueBuildIndex(int buildIndex);

}  // namespace ember
