/*
 * Holds the captives of a rescue level and frees them in two calls of PressOpen. OnEnable picks
 * the skin for this level and dresses the captives, the first press plays the scan, and the second
 * opens the cage and passes the skin to GameManager::CheckWin. The release itself waits for an
 * event of the cage animation, on which HearEvent lets the captives out and starts the
 * celebration. The turn field keeps the stage reached and is reset on enabling.
 */
#include <cctype>
#include <utility>

#include "engine/physics/body.h"
#include "engine/skeleton/skeleton.h"
#include "frame/figures/animation_names.h"
#include "frame/figures/mix_skin.h"
#include "frame/figures/weapon.h"
#include "frame/profile/game_config.h"
#include "levels/flow/game_manager.h"
#include "levels/flow/level_frame.h"
#include "mechanisms/doors/exit_door.h"

namespace ember {
namespace {

constexpr float kCaptiveStep = 0.2f;
constexpr float kDanceSeconds = 2;

}  // namespace

void Cage::Describe(Schema<Cage>& schema) {
    schema.Link("cageAnimation", &Cage::cageAnimation)
        .Link("fireSkeleton", &Cage::fireSkeleton)
        .Link("waterSkeleton", &Cage::waterSkeleton)
        .Operation("PressOpen", &Cage::PressOpen);
}

void Cage::OnEnable() {
    ChooseSkin();
    OpenDoor::openFire = false;
    openDoorIce::openIce = false;
    turn = 0;
    const auto dress = [](const Ref<Skeleton>& captive, std::string_view form, int skin) {
        if (!captive) return;
        // Read before the new skin is set, so the same animation can be started again afterwards;
        // a captive with nothing playing is only dressed.
        const std::string playing = captive->Playing();
        MixSkinManager::SetSkinSkeleton(captive, fmt::format("Char/{}{}", form, skin));
        if (!playing.empty()) captive->Play(playing, {.loop = true});
    };
    dress(fireSkeleton, "B", skinID);
    dress(waterSkeleton, "G", skinID);
}

// The two rescue tables pair levels and skins by index, and the level list may be the longer.
void Cage::ChooseSkin() {
    skinID = 0;
    const std::vector<int>& levels = *GameConfig::skinRescueLv;
    const std::vector<int>& skins = *GameConfig::skinRescueDefaults;
    const auto match = std::ranges::find(levels, GameConfig::CurrentLevel.Get());
    if (match == levels.end()) return;
    const auto index = static_cast<size_t>(match - levels.begin());
    // The bound is tested before the lookup. With levels {5, 9} and skins {3}, level 5 finds index
    // 0 and takes 3 if kLastSkin allows it, while level 9 finds index 1 and keeps skin 0.
    if (index < skins.size() && skins[index] >= 0 && skins[index] <= GameConfig::kLastSkin)
        skinID = skins[index];
}

void Cage::OnStart() {
    typeIdle = Random().Int(1, 3);
    if (cageAnimation) cageAnimation->onEvent.Add({this, &Cage::HearEvent});
    SetAnimation(CageAnimation("idle1_help"), true, 1);
    PlayCaptives("rescue1", true);
}

void Cage::PressOpen() {
    if (turn == 0) {
        turn = 1;
        PlayCaptives("rescue2", true);
        // A kinematic body is not moved by forces, so the cage stays put while it is scanned and
        // opened.
        if (const Ref<Body> body = node->Get<Body>()) body->type = BodyType::Kinematic;
        SetAnimation(CageAnimation("scan_help"), false, 1,
                     {this, [this] { SetAnimation(CageAnimation("idle2_help"), true, 1); }});
        return;
    }
    SetAnimation(CageAnimation("open_help"), false, 1);
    // The turn stays at 1, so further presses come here again; CheckWin counts the win once.
    GameManager::Instance()->CheckWin(skinID);
}

std::string Cage::CageAnimation(std::string_view name) const {
    // A typeIdle of 2 selects the second set of animations, in which scan_help becomes scan_help2.
    return typeIdle == 2 ? fmt::format("{}2", name) : std::string(name);
}

std::string Cage::LoadNameAnim(std::string_view name) const { return Weapon::Selected().InFolder(name); }

void Cage::SetAnimation(const std::string& name, bool loop, float speed, Callback<> onComplete) {
    if (cageAnimation)
        cageAnimation->Play(name, {.loop = loop, .speed = speed, .onComplete = std::move(onComplete)});
}

void Cage::PlayCaptives(std::string_view name, bool loop) const {
    for (const Ref<Skeleton>& captive : {fireSkeleton, waterSkeleton}) {
        if (captive) captive->Play(LoadNameAnim(name), {.loop = loop});
    }
}

void Cage::HearEvent(const std::string& name) {
    std::string lower = name;
    // The case of the event name is ignored, and the unsigned char matters because tolower is
    // undefined for most negative values.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower != "end_connect") return;
    LetOut(fireSkeleton);
    LetOut(waterSkeleton);
    Start("Celebrate", Celebrate());
}

void Cage::LetOut(const Ref<Skeleton>& captive) {
    if (!captive) return;
    const Ref<Node> figure = captive->node;
    // Detached first, so that he no longer moves or turns with the cage when he is set upright,
    // moved aside and handed to physics.
    figure->SetParent(nullptr);
    figure->SetRotation(0);
    figure->Move({kCaptiveStep, 0});
    if (const Ref<Body> body = figure->Get<Body>()) body->type = BodyType::Dynamic;
    captive->Play(LoadNameAnim(Random().Pick(CharacterState::Dances)), {.loop = true});
}

Routine Cage::Celebrate() {
    co_await GameSeconds(kDanceSeconds);
    for (const Ref<Skeleton>& captive : {fireSkeleton, waterSkeleton}) {
        if (captive) captive->Play(LoadNameAnim(CharacterState::Wins));
    }
}

}  // namespace ember
