/*
 * Runs the exit doors, from opening to the final closing. While a hero with his key stays in his
 * door, each trigger step sets the door's flag, and the opening plays once; when he leaves, the
 * door closes and the flag is cleared. Apart from that, a routine started at creation waits for
 * the win and closes the door after a pause.
 */
#include "mechanisms/doors/exit_door.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "frame/audio/audio_manager.h"
#include "frame/chance.h"
#include "frame/figures/animation_names.h"
#include "levels/flow/game_manager.h"

namespace ember {
namespace {

constexpr float kCloseAfterTheWin = 2.5f;
constexpr int kFirstRescueIndex = 4;
constexpr int kLevelsPerBlock = 10;
/// The place of the rescue level within each block of ten after the first.
constexpr int kRescueInBlock = 5;

}  // namespace

bool IsRescueBuildIndex(int buildIndex) {
    // Index 16 shifts to 15, which is above 10 and leaves 5, so it is a rescue level; index 6
    // shifts to 5, which is not above 10, so it is not.
    const int shifted = buildIndex - 1;
    return buildIndex == kFirstRescueIndex ||
           (shifted > kLevelsPerBlock && shifted % kLevelsPerBlock == kRescueInBlock);
}

template <class Self>
void ExitDoor<Self>::OnCreate() {
    Instance = static_cast<Self*>(this);
    anim = node->Get<Animator>();
    // The flag belongs to the class and outlives a door, so each new door clears what the last one
    // left.
    Self::OpenFlag() = false;
    Start(WaitForTheWin());
}

template <class Self>
auto ExitDoor<Self>::KeyHolder(const Collider& other) const {
    using Hero = typename Self::Hero;
    // Both returns spell out the same type, because the `auto` result is deduced from them and
    // they must agree.
    if (!other.HasTag(Self::kHeroTag)) return Ref<Hero>();
    const Ref<Hero> hero = Hero::Instance();
    return hero->hasKey ? hero : Ref<Hero>();
}

template <class Self>
void ExitDoor<Self>::OnTriggerStay(Collider& other) {
    const auto hero = KeyHolder(other);
    if (!hero) return;
    const Ref<GameManager> level = GameManager::Instance();
    // After the win a hero still in the doorway sets the flag but no longer opens the door, which
    // the routine is about to close or has closed.
    if (!level->win) {
        hero->SetDoorAnimation(Utils::GetRandom(CharacterState::Doors));
        // This runs on every step of the stay; the exchange lets sound and animation through once,
        // until an exit resets it.
        if (!std::exchange(isOpen, true)) {
            PlaySound("OpenDoor");
            anim->Play(Self::kOpenAnimation);
        }
    }
    Self::OpenFlag() = true;
    // Settled at compile time, so the ice door contains no such call.
    if constexpr (Self::kAsksForTheWin) level->CheckWin(0);
}

template <class Self>
void ExitDoor<Self>::OnTriggerExit(Collider& other) {
    const auto hero = KeyHolder(other);
    if (!hero) return;
    hero->isDoor = false;
    isOpen = false;
    Close();
    Self::OpenFlag() = false;
    if constexpr (Self::kAsksForTheWin) GameManager::Instance()->CheckWin(0);
}

template <class Self>
void ExitDoor<Self>::Close() {
    anim->Play(Self::kCloseAnimation);
    PlaySound("CloseDoor");
}

template <class Self>
Routine ExitDoor<Self>::WaitForTheWin() {
    co_await Until([] { return GameManager::Instance()->win; });
    co_await GameSeconds(kCloseAfterTheWin);
    // Done before closing, so that the hero's sorting has changed when the door shuts.
    if (!IsRescueBuildIndex(Scenes::ActiveBuildIndex())) Self::Hero::Instance()->SetSortingOrder(true);
    Close();
}

// The template's bodies are in this source file, so without these two lines other sources could
// not link against them.
template class ExitDoor<OpenDoor>;
template class ExitDoor<openDoorIce>;

void openDoorVa::Describe(Schema<openDoorVa>& schema) {
    schema.Field("heartEffect", &openDoorVa::heartEffect)
        .Link("pos1", &openDoorVa::pos1)
        .Link("VaDoor", &openDoorVa::VaDoor);
}

void openDoorVa::OnCreate() {
    Instance = this;
    openVa = false;
    openVaF = openVaI = false;
    win = true;
}

void openDoorVa::OnFrame() {
    openVa = openVaF && openVaI;
    if (openVa && std::exchange(win, false)) heartEffect.Instantiate({.position = pos1->Position()});
}

void openDoorVa::OnTriggerExit(Collider& other) {
    if (other.HasTag("Player")) openVaF = false;
    if (other.HasTag("PlayerIce")) openVaI = false;
}

}  // namespace ember
