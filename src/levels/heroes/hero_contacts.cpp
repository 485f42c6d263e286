#include "engine/physics/collider.h"
#include "levels/heroes/hero.h"

namespace ember {
namespace {

/// Contact points closer than this in height lie level.
constexpr float kLevelTolerance = 0.005f;
/// A first touch counts as a footing this far above his origin.
constexpr float kFootingMargin = 0.1f;
/// Faster than this upwards, a lasting touch is no footing.
constexpr float kRestingSpeed = 0.1f;
constexpr float kOrderDelay = 0.5f;

bool IsAnyOf(const Collider& other, std::span<const std::string_view> tags) {
    return std::ranges::any_of(tags, [&](std::string_view tag) { return other.HasTag(tag); });
}

bool IsWall(const Collision& hit) { return std::abs(hit.normal.x) >= 1; }

/// One point under `height` that is not on a wall, or two level points of which the first is under it.
bool HasFootingUnder(const Collision& hit, float height) {
    if (hit.points.size() == 1) return hit.points[0].y < height && !IsWall(hit);
    return hit.points.size() == 2 && std::abs(hit.points[0].y - hit.points[1].y) <= kLevelTolerance &&
           hit.points[0].y < height;
}

/// A box's corner under him. Standing flat on a box, he finds it with his ground test.
bool IsCornerUnder(const Collision& hit, float height) {
    return hit.points.size() == 1 && hit.points[0].y < height;
}

}  // namespace

void Hero::CollisionBegan(const Collision& hit) {
    if (!hit.isEnabled) passingThrough.emplace_back(&hit.other);
    if (!startPlayer) return;
    if (hit.isEnabled && !hit.other.HasTag("box") && HasFootingUnder(hit, Position().y + kFootingMargin)) {
        if (kind.isGroundedByContacts) m_Grounded = true;
        RideOrNot(hit.other);
    }
    FeelSurface(hit);
}

void Hero::CollisionLasts(const Collision& hit) {
    if (!startPlayer) return;
    if (hit.isEnabled && !IsAnyOf(hit.other, kind.ignoredWhileTouching) &&
        m_Body2D->velocity.y <= kRestingSpeed && HasFootingUnder(hit, Position().y)) {
        if (kind.isGroundedByContacts) m_Grounded = true;
        RideOrNot(hit.other);
    }
    FeelSurface(hit);
}

void Hero::FeelSurface(const Collision& hit) {
    if (hit.other.HasTag("snow") || hit.other.HasTag("freeze")) canJump = false;
    // A box is ground to both heroes, though neither rides it.
    if (hit.other.HasTag("box") && IsCornerUnder(hit, Position().y)) m_Grounded = true;
}

void Hero::CollisionEnded(const Collision& hit) {
    if (!hit.isEnabled) std::erase(passingThrough, Ref<Collider>(&hit.other));
    if (!startPlayer) return;
    const bool isCarrier = hit.isEnabled && host.node->Parent() == hit.other.node;
    if (isCarrier || hit.other.HasTag("PlatformMove")) StopRiding();
    if (hit.other.HasTag("snow") || hit.other.HasTag("freeze")) canJump = true;
    if (hit.other.HasTag("spring")) isJumpWithSpring = false;
}

void Hero::RideOrNot(const Collider& other) {
    if (!IsAnyOf(other, kind.notRidden)) host.node->Ride(*other.node);
}

void Hero::StopRiding() {
    if (host.node->IsRiding()) host.node->SetParent(nullptr);
}

void Hero::TriggerEntered(const Collider& other) {
    if (!startPlayer) return;
    if (other.HasTag(kind.deadlyLiquid)) CharacterDead();
    if (other.HasTag(kind.ownLiquid)) {
        SetSortingOrder(true);
        if (kind.jumpsInOwnLiquid) canJump = true;
    }
    if (other.HasTag("black")) CharacterDead();
    if (other.HasTag(kind.keyTag)) hasKey = true;
    if (other.HasTag("Jet")) isJumpDown = isJumping = false;
}

void Hero::TriggerLasts(const Collider& other) {
    // Also before the release: an updraft holds whoever is in it.
    if (!other.HasTag("Jet")) return;
    Vec2& speed = m_Body2D->velocity;
    speed.x = std::clamp(speed.x, -maxVelocityWithJet, maxVelocityWithJet);
}

void Hero::TriggerLeft(const Collider& other) {
    if (!startPlayer || !other.HasTag(kind.ownLiquid)) return;
    host.Delay("SetOrderOnExit", kOrderDelay, [this] { SetSortingOrder(false); });
}

}  // namespace ember
