/*
 * Moves saws and makes their blades lethal, in three components that do not call one another.
 * `Saw` shuttles between two ends in the physics step, and `SawMoveItemController` follows its
 * waypoints frame by frame. `SawAttack` handles contact: it kills the hero, spurts blood and
 * changes the picture, which also follows the blood setting.
 */
#include "mechanisms/hazards/saws.h"

#include <numbers>

#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "frame/events.h"
#include "frame/pool/pooling_manager.h"
#include "frame/profile/game_config.h"
#include "levels/combat/kill_effects.h"
#include "levels/heroes/hero_controller.h"
#include "levels/pickups/hero_touch.h"

namespace ember {
namespace {

/// Blood spurts from above the victim's feet.
constexpr float kBloodAboveVictim = 0.6f;
/// Below this product of lengths, two points are taken to make no angle.
constexpr double kLeastLengths = 1e-15;

/// The angle in degrees, 0 to 180, between two points seen as arrows from the world's origin.
float ArcBetween(Vec2 from, Vec2 to) {
    const double lengths = double(from.Length()) * double(to.Length());
    if (lengths < kLeastLengths) return 0;
    // Rounding can push the quotient slightly past 1, where `acos` has no result, hence the clamp.
    // For (1, 0) and (0, 2) the product is 0 and the angle 90 degrees; swapping the points changes
    // nothing.
    const double cosine = std::clamp(double(Dot(from, to)) / lengths, -1.0, 1.0);
    return static_cast<float>(std::acos(cosine) * 180 / std::numbers::pi);
}

}  // namespace

void Saw::Describe(Schema<Saw>& schema) {
    schema.Field("speedRotate", &Saw::speedRotate)
        .Field("speedMove", &Saw::speedMove)
        .Link("pos1", &Saw::pos1)
        .Link("pos2", &Saw::pos2)
        .Link("saw", &Saw::saw)
        .Field("moveY", &Saw::moveY)
        .Operation("Rotation", &Saw::Rotation);
}

void Saw::OnLoad() {
    // The physics step uses all three without a test, so a level that lacks one is refused on
    // loading.
    if (!pos1 || !pos2 || !saw) throw Fault("a saw needs its two ends, pos1 and pos2, and the saw");
}

void Saw::OnCreate() {
    // The saw sets out toward `pos2`, given a positive `speedMove`.
    move = speedMove;
    rotate = speedRotate;
}

void Saw::OnPhysicsStep() {
    const float along = Along(saw->Position());
    // `pos1` must be the end with the smaller coordinate on the chosen axis. The speeds are
    // assigned, not negated, so a saw that is still past the end on the next step keeps heading
    // back instead of flipping to and fro.
    if (along <= Along(pos1->Position())) {
        move = speedMove;
        rotate = -speedRotate;
    }
    if (along >= Along(pos2->Position())) {
        move = -speedMove;
        rotate = speedRotate;
    }
    // At a `speedMove` of 3 and a step of 0.02 seconds the saw goes 0.06 units, so it can pass an
    // end by up to one such step before it turns.
    const float distance = static_cast<float>(move) * Time::Delta();
    const Vec2 step = moveY ? Vec2{0, distance} : Vec2{distance, 0};
    saw->Move(step);
    saw->NoteStepMotion(step);
    saw->SetLocalRotation(saw->LocalRotation() - static_cast<float>(rotate) * Time::Delta());
}

// Uses the plain `speedRotate`, not the signed `rotate`, so the direction of travel has no effect
// on it.
void Saw::Rotation() {
    saw->SetLocalRotation(saw->LocalRotation() + static_cast<float>(speedRotate) * Time::Delta());
}

void SawMoveItemController::Describe(Schema<SawMoveItemController>& schema) {
    schema.Field("speedRotate", &SawMoveItemController::speedRotate)
        .Field("directionRotate", &SawMoveItemController::directionRotate)
        .Field("speedMove", &SawMoveItemController::speedMove)
        .Field("timeStartDelayMove", &SawMoveItemController::timeStartDelayMove)
        .Link("listPosMove", &SawMoveItemController::listPosMove)
        .Link("sawTransform", &SawMoveItemController::sawTransform)
        .Field("indexTransformMove", &SawMoveItemController::indexTransformMove)
        .Operation("CheckIndexMove", &SawMoveItemController::CheckIndexMove);
}

void SawMoveItemController::OnLoad() {
    // An empty list would leave `listPosMove[indexTransformMove]` with nothing to read in the
    // frame step.
    if (listPosMove.empty() || !sawTransform)
        throw Fault("a saw on a loop needs its sawTransform and a waypoint");
}

void SawMoveItemController::OnCreate() {
    // An index past the end of the list leaves the saw where the level put it, and the call below
    // then wraps the aim to the first waypoint.
    if (indexTransformMove >= 0 && indexTransformMove < static_cast<int>(listPosMove.size()))
        sawTransform->SetPosition(listPosMove[indexTransformMove]->Position());
    // The saw stands on its starting waypoint, so the aim moves on at once: from index 0 of three
    // it heads for 1.
    CheckIndexMove();
    // The delay holds back the travel alone; the blade spins from the first frame.
    Delay(timeStartDelayMove, [this] { isMove = true; });
}

void SawMoveItemController::CheckIndexMove() {
    // With three waypoints, 2 is followed by 0. With one, the index stays 0 and the saw stays on
    // that point.
    if (++indexTransformMove >= static_cast<int>(listPosMove.size())) indexTransformMove = 0;
}

void SawMoveItemController::OnFrame() {
    if (isMove) {
        const Vec2 aim = listPosMove[indexTransformMove]->Position();
        sawTransform->SetPosition(MoveTowards(sawTransform->Position(), aim, speedMove * Time::Delta()));
        // `MoveTowards` ends on the aim itself, which lets the exact comparison succeed. What is
        // left of the frame's distance is not spent on the next leg.
        if (sawTransform->Position() == aim) CheckIndexMove();
    }
    const float turn = speedRotate * static_cast<float>(directionRotate) * Time::Delta();
    sawTransform->SetLocalRotation(sawTransform->LocalRotation() + turn);
}

void SawAttack::Describe(Schema<SawAttack>& schema) {
    schema.Field("spritesSawRedBlood", &SawAttack::spritesSawRedBlood)
        .Field("spritesSawGreenBlood", &SawAttack::spritesSawGreenBlood)
        .Link("spriteRenderer", &SawAttack::spriteRenderer)
        .Field("isBlood", &SawAttack::isBlood);
}

void SawAttack::OnLoad() {
    // `SetUpSprite` indexes these lists with 0 or 1 without a check, so both must hold exactly two
    // pictures.
    if (spritesSawRedBlood.size() != 2 || spritesSawGreenBlood.size() != 2 || !spriteRenderer)
        throw Fault(
            "a lethal saw needs its sprite, and two pictures, clean and bloody, in each blood colour");
}

// A change of the blood setting thus redraws the blade at once, whether it is clean or bloody.
void SawAttack::OnEnable() { ListenWhileEnabled(this, EventID::ChangeBloodMode, &SawAttack::SetUpSprite); }

void SawAttack::HandleContact(Collider& other) {
    // Generic because the two heroes have separate controller types, each with its own death
    // method. `isBlood` must be set before `SetUpSprite`, which picks the picture by it.
    const auto kill = [&](auto& hero, auto dies) {
        isBlood = true;
        (hero.*dies)();
        ShowFX(other.node->Position());
        SetUpSprite();
    };
    // The tag decides which hero dies; a collider with neither tag leaves the saw as it was.
    if (other.HasTag(kIceHeroTag)) kill(*IceController::Instance(), &IceController::DeadIce);
    if (other.HasTag(kFireHeroTag)) kill(*FireController::Instance(), &FireController::DeadFire);
}

void SawAttack::ShowFX(Vec2 victim) {
    const Ref<PoolingManager> pool = PoolingManager::Existing();
    const Ref<Node> blood =
        pool ? pool->GetObject(NameItemPool::BloodEff, victim + Vec2{0, kBloodAboveVictim}) : nullptr;
    // Without a pool, or an object from it, the blood is left out; the death has already been
    // dealt with by then.
    if (!blood) return;
    if (const Ref<SetInsideMaskEffBlood> mask = blood->Get<SetInsideMaskEffBlood>())
        mask->SetVisibleInsideMask();
    // Its pose, (a + 90, 90, -90) in three dimensions, shows face on as a lean of a from upright.
    blood->SetRotation(ArcBetween(node->Position(), victim));
}

void SawAttack::SetUpSprite() {
    // A true `ModeBlood` means green blood, a false one red.
    const std::vector<Picture>& looks = GameConfig::ModeBlood ? spritesSawGreenBlood : spritesSawRedBlood;
    spriteRenderer->image = looks[isBlood ? 1 : 0];
}

}  // namespace ember
