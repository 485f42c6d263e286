/*
 * Shows a taunting bubble while a hero who cannot kill this enemy stands in its trigger, and keeps
 * an emoji from mirroring as the enemy turns. The trigger handlers set the show flag, at once on
 * entry and after a delay on exit, and OnFrame turns that flag into the on, idle and off
 * animations. EndShow switches the node off when the enemy takes fright or dies.
 */
#include "levels/enemies/enemy_bubble.h"

#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton.h"
#include "levels/combat/attack_controller.h"
#include "levels/enemies/enemy_control.h"

namespace ember {

void EnemyShowEmojiByColor::Describe(Schema<EnemyShowEmojiByColor>& schema) {
    schema.Link("bongBong", &EnemyShowEmojiByColor::bongBong)
        .Link("parent", &EnemyShowEmojiByColor::parent)
        .Operation("EndShow", &EnemyShowEmojiByColor::EndShow);
}

void EnemyShowEmojiByColor::OnCreate() { SetAnimation(Named("off"), false, 1); }

void EnemyShowEmojiByColor::OnTriggerEnter(Collider& other) {
    if (!IsTaunted(other)) return;
    show = true;
    if (switching) Stop(kHide);
}

void EnemyShowEmojiByColor::OnTriggerExit(Collider& other) {
    if (!IsTaunted(other)) return;
    // An earlier countdown is dropped, so the half second runs from the latest exit, and a
    // re-entry within it keeps the bubble up.
    Stop(kHide);
    switching = true;
    Delay(kHide, 0.5f, [this] { show = false; });
}

bool EnemyShowEmojiByColor::IsTaunted(const Collider& other) const {
    const Ref<AttackController> hero = other.node->Get<AttackController>();
    return !parent->frightened && hero && hero->typeEnemyAttack != parent->type;
}

void EnemyShowEmojiByColor::OnFrame() {
    if (show && !started) {
        started = true;
        SetAnimation(Named("on"), false, 1, [this] { SetAnimation(Named("idle"), true, 1); });
    } else if (!show) {
        // This branch runs on every hidden frame; SetAnimation ignores the repeated name, so the
        // closing animation is not restarted.
        started = false;
        SetAnimation(Named("off"), false, 1);
    }
}

void EnemyShowEmojiByColor::EndShow() {
    Stop(kHide);
    node->SetActive(false);
}

void EnemyShowEmojiByColor::SetAnimation(const std::string& name, bool loop, float speed,
                                         std::function<void()> onComplete) {
    if (name == currentNameAnim) return;
    currentNameAnim = name;
    Callback<> done = onComplete ? Callback<>(this, std::move(onComplete)) : Callback<>();
    bongBong->Play(name, {.loop = loop, .speed = speed, .onComplete = std::move(done)});
}

std::string EnemyShowEmojiByColor::Named(std::string_view suffix) const {
    return fmt::format("{}_{}", parent->type == TypeEnemy::Fire ? "red" : "blue", suffix);
}

void EmojiController::OnCreate() {
    // A turn in the plane never faces the parent away, as a turn about the upright axis could.
    isParentLeft = true;
}

void EmojiController::OnFrame() {
    const Vec2 scale = node->LocalScale();
    const bool targetFacesLeft = EnemyTarget->LocalScale().x < 0;
    // With isParentLeft set, a target at x scale -1 gives a positive scale here and one at 1 a
    // negative scale, so the product of the two keeps its sign.
    const bool positive = isParentLeft ? targetFacesLeft : !targetFacesLeft;
    node->SetLocalScale({positive ? std::abs(scale.x) : -std::abs(scale.x), scale.y});
}

}  // namespace ember
