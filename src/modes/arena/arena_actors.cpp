/*
 * Moves, poses and numbers the figures of an arena fight. Heroes follow the pointer while dragged;
 * enemies carry a number that is redrawn and announced by a small floating figure when it goes up
 * or down. Poses go through each figure's animation controller, whose attack loop keeps running by
 * itself, so it has to be stopped before a win or death pose or its next pass would replace that
 * pose. Facing is stored only in the sign of the body's x scale, and effects and flying heads read
 * it back from there.
 */
#include "modes/arena/arena_actors.h"

#include <fmt/format.h>

#include "engine/animation/tween.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "frame/audio/audio_manager.h"
#include "frame/chance.h"
#include "frame/figures/animation_names.h"
#include "frame/pool/pooling_manager.h"

namespace ember {

std::string ChangeText(int value, ItemType itemType) {
    switch (itemType) {
        case ItemType::IncreasedDamage: return fmt::format("+{}", value);
        case ItemType::XDamage: return fmt::format("X{}", value);
        case ItemType::ReducingPercentDamage: return fmt::format("-{}%", value);
        // ReducingDamage ends up here. Item types that change no damage would also get a minus
        // sign, but ShowChange returns before it asks for their text.
        default: return fmt::format("-{}", value);
    }
}

namespace {

// Mirrors the body through its x scale: 0.3 becomes (-0.3, 0.3) to face left and (0.3, 0.3) to
// face right. Writing that scale elsewhere with another sign also changes what FacesLeft answers.
void Face(const Ref<Node>& body, float scale, bool left) {
    if (body) body->SetLocalScale({left ? -scale : scale, scale});
}

// A missing body counts as facing right.
bool IsLeft(const Ref<Node>& body) { return body && body->LocalScale().x < 0; }

}  // namespace

// Heroes.

void ArenaPlayerBase::Describe(Schema<ArenaPlayerBase>& schema) {
    schema.Field("isRed", &ArenaPlayerBase::isRed)
        .Field("scaleChar", &ArenaPlayerBase::scaleChar)
        .Link("animationControl", &ArenaPlayerBase::animationControl)
        .Link("childObject", &ArenaPlayerBase::childObject)
        .Link("zoneParticle", &ArenaPlayerBase::zoneParticle);
}

void ArenaPlayerBase::SetDrag(bool set) {
    // Keeps the gap between pointer and hero so that he doesn't jump to the pointer when grabbed.
    // With the pointer at (5, 2) and the hero at (4, 1) the gap is (1, 1); moving the pointer to
    // (7, 2) then puts him at (6, 1).
    offsetWithMouse = Input::Main().InWorld() - node->Position();
    isDrag = set;
}

void ArenaPlayerBase::SetPosWithChangeRoom(Vec2 pos, SpawnDirection direction) {
    node->SetLocalPosition(pos);
    // In the centre the heroes turn opposite ways, red to the right and blue to the left. For Left
    // and Right both face the side named.
    const bool left = direction == SpawnDirection::Left || (direction == SpawnDirection::Center && !isRed);
    Face(childObject, scaleChar, left);
}

void ArenaPlayerBase::ActiveZoneParticle() {
    if (!zoneParticle) return;
    zoneParticle->node->SetActive(true);
    zoneParticle->Play();
}

bool ArenaPlayerBase::FacesLeft() const { return IsLeft(childObject); }

void ArenaPlayerBase::SetEffectAttack() {
    // The hit appears one unit ahead of the hero and 0.75 above his origin: at (2, 0) facing left,
    // that is (1, 0.75). The animation controller calls this on the skeleton's attack event, which
    // ties the effect to the blow and not to the start of the swing.
    const Vec2 at = node->Position() + Vec2{FacesLeft() ? -1.f : 1.f, 0.75f};
    PoolingManager::ShowVFX(NameItemPool::WeaponHit, at, 1);
}

void ArenaPlayerController::OnCreate() { animationControl->SetAnimation(CharacterState::Idle, true, 1); }

void ArenaPlayerController::DragWithMouse() {
    if (isDrag) node->SetPosition(Input::Main().InWorld() - offsetWithMouse);
}

void ArenaPlayerController::SetAttack() { animationControl->RandomAttackAnimation(); }

void ArenaPlayerController::EndAttack() {
    animationControl->StopRandomAttackAnimation();
    animationControl->SetAnimation(CharacterState::Idle, true, 1);
}

void ArenaPlayerController::Win() {
    PlaySound("Laugh");
    animationControl->StopRandomAttackAnimation();
    animationControl->SetAnimation(Utils::GetRandom(CharacterState::Dances), true, 1);
}

void ArenaPlayerController::WinOfRoom() {
    PlaySound("Yeah");
    animationControl->StopRandomAttackAnimation();
    // The dance is requested as a loop, so it is the completion callback that brings the hero back
    // to idle. The callback holds the control itself and tests it, as it runs at a later time.
    animationControl->SetAnimation(CharacterState::Dances[0], true, 1, [control = animationControl] {
        if (control) control->SetAnimation(CharacterState::Idle, true, 1);
    });
}

void ArenaPlayerController::Die() {
    PlaySound("Lose");
    animationControl->StopRandomAttackAnimation();
    animationControl->SetAnimation(CharacterState::Lose, false, 1);
}

// Enemies.

void ArenaEnemyBase::Describe(Schema<ArenaEnemyBase>& schema) {
    schema.Field("scaleChar", &ArenaEnemyBase::scaleChar)
        .Link("animationControl", &ArenaEnemyBase::animationControl)
        .Link("childObject", &ArenaEnemyBase::childObject)
        .Link("damageInfoObj", &ArenaEnemyBase::damageInfoObj)
        .Link("dameShowText", &ArenaEnemyBase::dameShowText)
        .Link("dameChangeObject", &ArenaEnemyBase::dameChangeObject)
        .Link("arrowObject", &ArenaEnemyBase::arrowObject)
        .Link("dameChangeText", &ArenaEnemyBase::dameChangeText)
        .Link("headFakeObj", &ArenaEnemyBase::headFakeObj)
        .Link("headFakeSpriteRender", &ArenaEnemyBase::headFakeSpriteRender)
        .Field("listHeadFakeSprite", &ArenaEnemyBase::listHeadFakeSprite);
}

void ArenaEnemyBase::SetStart(Vec2 pos, SpawnDirection direction, int dameValue) {
    node->SetLocalPosition(pos);
    // The reverse of the heroes' rule: an enemy placed on the right looks left, and one placed
    // anywhere else looks right.
    Face(childObject, scaleChar, direction == SpawnDirection::Right);
    if (headFakeObj) headFakeObj->SetActive(false);
    dame = dameValue;
    // Must follow the assignment above, since the label is built from dame. The call is virtual,
    // so BOOM enemies and bosses get their own heading over the number.
    UpdateDisplayDameInfo();
}

void ArenaEnemyBase::UpdateDisplayDameInfo() {
    if (dameShowText) dameShowText->SetText(std::to_string(dame));
}

void ArenaEnemyBase::Idle() {
    animationControl->SetAnimation(Utils::GetRandom(CharacterState::EnemyIdle), true, 1);
}

void ArenaEnemyBase::Attack() { animationControl->SetRandomAttackAnimation(); }

void ArenaEnemyBase::Win() {
    StopAttack();
    Idle();
}

// Takes the size of the change, not the new total: with dame at 10, a value of 5 shows 15 on the
// label and +5 on the floating figure.
void ArenaEnemyBase::InscreaseDame(int value) {
    dame += value;
    UpdateDisplayDameInfo();
    ShowChange(value, true);
}

// The value is passed as a positive amount; the minus sign is added by ShowChange.
void ArenaEnemyBase::ReducingDame(int value) {
    dame -= value;
    UpdateDisplayDameInfo();
    ShowChange(value, false);
}

void ArenaEnemyBase::ShowChange(int dameChangeValue, bool inscrease) {
    if (!dameChangeObject) return;
    dameChangeObject->SetActive(false);
    // A change may come while the last one is still floating. Without this stop the earlier tween
    // would go on moving the figure and its completion would hide the new text too soon.
    Tween::StopAll(dameChangeObject);
    dameChangeObject->SetLocalPosition({0, 1.5f});
    if (arrowObject) arrowObject->SetLocalScale({inscrease ? 0.5f : -0.5f, 0.5f});
    if (dameChangeText) dameChangeText->SetText(fmt::format("{}{}", inscrease ? "+" : "-", dameChangeValue));
    dameChangeObject->SetActive(true);
    // From the starting height of 1.5 a gain rises to 2 and a loss sinks to 1, over one second,
    // after which the figure is hidden again.
    Tween::LocalMoveY(dameChangeObject, inscrease ? 2.f : 1.f, 1)
        .Eased(Ease::OutBack)
        .OnComplete({this, [this] { dameChangeObject->SetActive(false); }});
}

void ArenaEnemyBase::SetOrderLayer(int value) {
    animationControl->SetOrderLayerForSkeleton(value);
    // One step above the body, so the flying head is drawn in front of its own skeleton.
    if (headFakeSpriteRender) headFakeSpriteRender->order = value + 1;
}

void ArenaEnemyBase::DisableAfterDie() { node->SetActive(false); }

void ArenaEnemyBase::StopAttack() { animationControl->StopRandomAttackAnimation(); }

void ArenaEnemyBase::HideLabel() {
    if (damageInfoObj) damageInfoObj->SetActive(false);
}

bool ArenaEnemyBase::FacesLeft() const { return IsLeft(childObject); }

void ArenaEnemyBase::FlyHead(size_t picture, float headScale) {
    // An index past the end of the list throws no head. A negative number cast to size_t becomes
    // huge and is stopped by the same test.
    if (!headFakeObj || !headFakeSpriteRender || picture >= listHeadFakeSprite.size()) return;
    headFakeSpriteRender->SetImage(listHeadFakeSprite[picture]);
    headFakeObj->SetActive(true);
    headFakeObj->SetLocalScale(headScale);
    // Spin and jump both last half a second, so the head completes one full turn just as it lands.
    // The random jump height, from 0.5 to 1.5, keeps deaths from looking alike.
    Tween::Spin(headFakeObj, -360, 0.5f).Eased(Ease::Linear);
    Tween::LocalJump(headFakeObj, {0, 0.3f}, Random().Range(0.5f, 1.5f), 0.5f).Eased(Ease::Linear);
}

void ArenaEnemyController::ShowHeadFakeDie() {
    // Zombie skins count from 1 and pictures from 0, so skin 3 uses picture 2. The max keeps a
    // skinId of 0 on the first picture.
    FlyHead(static_cast<size_t>(std::max(animationControl->skinId - 1, 0)), 1);
}

void ArenaEnemyController::Die() {
    StopAttack();
    HideLabel();
    // The node stays active until half a second after the death animation completes, which leaves
    // the body and the thrown head visible for that time.
    animationControl->SetAnimation(CharacterState::EnemyDie, false, 1,
                                   [this] { Delay(0.5f, [this] { DisableAfterDie(); }); });
    ShowHeadFakeDie();
}

void ArenaEnemyReducingDameController::UpdateDisplayDameInfo() {
    if (dameShowText) dameShowText->SetText(fmt::format("<color=red>BOOM</color>\n{}", dame));
}

void ArenaEnemyReducingDameController::Win() {
    StopAttack();
    PlaySound("EnemyYeah");
    Idle();
}

void ArenaEnemyReducingDameController::Die() {
    StopAttack();
    HideLabel();
    // The blast is placed 0.75 ahead of the enemy on the side it faces, read before the node is
    // switched off.
    const Vec2 at = node->Position() + Vec2{FacesLeft() ? -0.75f : 0.75f, 0.75f};
    PoolingManager::ShowVFX(NameItemPool::ExplosionBoom, at, 1);
    PlaySound("ExplosionBoom");
    // Unlike the other enemies, this one vanishes as soon as its death animation completes, with
    // no pause and no head.
    animationControl->SetAnimation(CharacterState::EnemyDie, false, 1, [this] { DisableAfterDie(); });
}

void ArenaBossController::UpdateDisplayDameInfo() {
    if (dameShowText) dameShowText->SetText(fmt::format("<color=red>BOSS</color>\n{}", dame));
}

void ArenaBossController::Idle() { animationControl->SetAnimation(CharacterState::BossIdle, true, 1); }

void ArenaBossController::Win() {
    StopAttack();
    PlaySound("EnemyYeah");
    Idle();
}

void ArenaBossController::ShowHeadFakeDie() {
    if (!headFakeObj) return;
    const Vec2 at = headFakeObj->LocalPosition();
    // Scales the head's starting height by scaleChar, so a head at height 2 with a scale of 0.3
    // starts at 0.6.
    headFakeObj->SetLocalPosition({at.x, at.y * scaleChar});
    // Boss pictures are indexed by skinId directly, without the shift that zombies use. A negative
    // scale mirrors the head to match a boss facing left.
    FlyHead(static_cast<size_t>(animationControl->skinId), FacesLeft() ? -scaleChar : scaleChar);
}

void ArenaBossController::Die() {
    PlaySound("BossDead");
    StopAttack();
    HideLabel();
    animationControl->SetAnimation(CharacterState::BossDie, false, 1,
                                   [this] { Delay(0.5f, [this] { DisableAfterDie(); }); });
    // Look 0 dies without throwing a head.
    if (animationControl->skinId != 0) ShowHeadFakeDie();
}

// The heroes' damage.

void DameShowOfPlayController::Describe(Schema<DameShowOfPlayController>& schema) {
    schema.Link("dameShowText", &DameShowOfPlayController::dameShowText)
        .Link("dameChangeObject", &DameShowOfPlayController::dameChangeObject)
        .Link("arrowObject", &DameShowOfPlayController::arrowObject)
        .Link("arrowSpriteRender", &DameShowOfPlayController::arrowSpriteRender)
        .Link("dameChangeText", &DameShowOfPlayController::dameChangeText);
}

void DameShowOfPlayController::UpdateDameOfPlayerText(int value) {
    if (dameShowText) dameShowText->SetText(std::to_string(value));
}

void DameShowOfPlayController::SetActiveDamageOfPlayer(bool active) {
    isDameOfPlayerFollow = active;
    node->SetActive(active);
}

void DameShowOfPlayController::SetTransFollow(Ref<Node> playerRed, Ref<Node> playerBlue) {
    playerRedTrans = playerRed;
    playerBlueTrans = playerBlue;
}

void DameShowOfPlayController::Follow() {
    if (!isDameOfPlayerFollow || !playerRedTrans || !playerBlueTrans) return;
    const Vec2 blue = playerBlueTrans->Position();
    const Vec2 red = playerRedTrans->Position();
    // Halfway between the heroes sideways, but 1.5 above blue alone: with blue at (2, 0) and red
    // at (4, 1) the label sits at (3, 1.5).
    node->SetPosition({blue.x + (red.x - blue.x) * 0.5f, blue.y + 1.5f});
}

void DameShowOfPlayController::ShowChange(int value, ItemType itemType) {
    const bool rises = itemType == ItemType::IncreasedDamage || itemType == ItemType::XDamage;
    const bool falls = itemType == ItemType::ReducingDamage || itemType == ItemType::ReducingPercentDamage;
    if (!dameChangeObject) return;
    dameChangeObject->SetActive(false);
    Tween::StopAll(dameChangeObject);
    dameChangeObject->SetLocalPosition({});
    // Other item types get this far on purpose of the steps above: a change still floating is
    // hidden, and nothing new is shown.
    if (!rises && !falls) return;
    if (arrowSpriteRender) arrowSpriteRender->color = rises ? Color::Hex(0xffffff) : Color::Hex(0x000000);
    if (arrowObject) arrowObject->SetLocalScale({rises ? 0.5f : -0.5f, 0.5f});
    if (dameChangeText) dameChangeText->SetText(ChangeText(value, itemType));
    dameChangeObject->SetActive(true);
    Tween::LocalMoveY(dameChangeObject, rises ? 0.5f : -0.5f, 1)
        .Eased(Ease::OutBack)
        .OnComplete({this, [this] { dameChangeObject->SetActive(false); }});
}

}  // namespace ember
