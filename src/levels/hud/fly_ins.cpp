// What the HUD's counters receive: icons that fly from the world into them, and what they credit on landing.

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/animation/tween_player.h"
#include "engine/graphics/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/events.h"
#include "frame/pending_grant.h"
#include "frame/pool/pooling_manager.h"
#include "frame/profile/game_config.h"
#include "levels/hud/game_play_canvas_controller.h"

namespace ember {
namespace {

/// Where a node's local position would put `target`, both being under one parent.
Vec2 LocalPlaceOf(const Node& node, const Node& target) {
    // A local position counts from the node's own anchor point, so the target's place is taken in
    // the parent's terms and the node's anchor is subtracted. On one axis, a target anchored at
    // 100 with local position -20 stands at 80; a node anchored at 50 needs 30 to get there.
    return target.AnchorPoint() + target.LocalPosition() - node.AnchorPoint();
}

const Template& TemplateFor(std::string_view key) {
    const Ref<PoolingManager> pool = PoolingManager::Instance();
    static const std::pair<std::string_view, Template PoolingManager::*> kTemplates[] = {
        {"HeartFake", &PoolingManager::heartFakeTemplate},
        {"MagnetFake", &PoolingManager::magnetFakeTemplate},
        {"KeyChestFake", &PoolingManager::keyChestFakeTemplate},
        {"FakeAvatarRed", &PoolingManager::fakeAvatarRedTemplate},
        {"FakeAvatarBlue", &PoolingManager::fakeAvatarBlueTemplate},
        {"KeyFireFake", &PoolingManager::keyFireFakeTemplate},
        {"KeyIceFake", &PoolingManager::keyIceFakeTemplate},
    };
    // Static, because the function returns a reference that has to outlive the call. GetFakeObj
    // sees an unknown key as this empty template.
    static const Template kNone;
    for (const auto& [name, field] : kTemplates) {
        if (name == key) return pool.Get()->*field;
    }
    return kNone;
}

}  // namespace

Ref<Node> GamePlayCanvasController::GetFakeObj(const std::string& name) {
    // Landing only hides a copy, so it can serve again for the same name. The list grows only when
    // each copy of that name is still in use, for instance when two hearts fly at once.
    for (const Ref<Node>& copy : listObjFake) {
        if (copy && copy->name == name && !copy->IsActiveInScene()) return copy;
    }
    const Template& source = TemplateFor(name);
    if (!source) return nullptr;
    const Ref<Node> copy = source.Instantiate({.parent = gamePanel, .name = name});
    listObjFake.push_back(copy);
    return copy;
}

void GamePlayCanvasController::Fly(Ref<Node> copy, Vec2 start, Ref<Node> target, Flight flight,
                                   std::function<void()> onArrival) {
    // The parent comes first: LocalPlaceOf below is right only when copy and target share one, and
    // the start is set after the move so that the change of parent cannot disturb it.
    copy->SetParent(target->Parent());
    copy->SetLocalScale(flight.startScale);
    copy->SetPosition(start);
    Tween::Scale(copy, 1, flight.scaleSeconds).Eased(Ease::Linear);
    const auto arrive = [copy, onArrival = std::move(onArrival)] {
        // Scaling and moving are separate tweens that may end in the same frame, so whatever still
        // runs is stopped before the copy is hidden and becomes free for another flight.
        Tween::StopAll(copy);
        copy->SetActive(false);
        onArrival();
    };
    Tween::LocalMove(copy, LocalPlaceOf(*copy, *target), flight.seconds)
        .Eased(flight.ease)
        .OnComplete({this, arrive});
}

void GamePlayCanvasController::SetPosHeart(Vec2 start, int value) {
    // Credited on landing, or at the latest when the flight is cut short by the end of the scene or the game.
    const PendingGrant grant([value] { GameConfig::Heart += static_cast<float>(value); });
    // Leaving here drops the only hold on the grant, so without a HUD the hearts are credited at
    // once. Otherwise the arrival callback holds it during the flight.
    if (IsBare()) return;
    const Ref<Node> copy = GetFakeObj("HeartFake");
    // A reused copy comes back switched off from its last landing.
    copy->SetActive(true);
    Fly(copy, start, heartRect, kPickupFlight, [this, grant, value] {
        // Paid before CollectHeart posts UpdateCoin, so that the new total is in place when the
        // event goes out.
        grant.Pay();
        CollectHeart(value);
    });
}

void GamePlayCanvasController::CollectHeart(int value) {
    ShowCollected(NameItemPool::HeartItemCollectVFX, heartRect);
    PlaySound("HeartCollect");
    ShowHeartMinus(false, value);
    PostEvent(this, EventID::UpdateCoin);
}

void GamePlayCanvasController::SetPosMagnet(Vec2 start) {
    if (IsBare()) return;
    const Ref<Node> copy = GetFakeObj("MagnetFake");
    copy->SetActive(true);
    // The countdown starts on landing and ActiveMagnet reads GameConfig::MagnetTime at that
    // moment, so the magnet's seconds must have been added by then; nothing here adds them.
    Fly(copy, start, magnetRect->Parent(), kPickupFlight, [this] {
        ShowCollected(NameItemPool::MagnetItemCollectVFX, magnetRect);
        ActiveMagnet(true);
        PlaySound("HeartCollect");
    });
}

void GamePlayCanvasController::SetPosKeyChest(Vec2 start, int index) {
    if (IsBare()) return;
    const Ref<Node> copy = GetFakeObj("KeyChestFake");
    copy->SetActive(true);
    keyCheckParent->SetActive(true);
    // With index 2, slots 0 and 1 are filled at once and the key flies to slot 2, which
    // CollectKeyChest fills on landing. The index must be below the number of slots, or at()
    // throws.
    for (int slot = 0; slot < index; ++slot) keyChestRect.at(slot)->Child(0)->SetActive(true);
    Fly(copy, start, keyChestRect.at(index), kKeyFlight, [this, index] { CollectKeyChest(index); });
}

void GamePlayCanvasController::CollectKeyChest(int index) {
    ShowCollected(NameItemPool::KeyChestItemCollectVFX, keyChestRect.at(index));
    for (int slot = 0; slot <= index; ++slot) keyChestRect.at(slot)->Child(0)->SetActive(true);
    // The row stays for as long again as the flight took: 1.25 s in the air and 1.25 s after
    // landing.
    Delay("DisableKeyChest", kKeyFlight.seconds, [this] { DisableKeyChest(); });
    PlaySound("HeartCollect");
}

void GamePlayCanvasController::DisableKeyChest() {
    if (!IsBare()) keyCheckParent->SetActive(false);
}

void GamePlayCanvasController::SetPosFakeAvatarRed(Vec2 start) {
    if (IsBare()) return;
    Fly(GetFakeObj("FakeAvatarRed"), start, killRedEnemy->node, kKillFlight, [this] { KillRedEnemy(); });
}

void GamePlayCanvasController::SetPosFakeAvatarBlue(Vec2 start) {
    if (IsBare()) return;
    Fly(GetFakeObj("FakeAvatarBlue"), start, killBlueEnemy->node, kKillFlight, [this] { KillBlueEnemy(); });
}

void GamePlayCanvasController::ShowCollected(NameItemPool effect, Ref<Node> at) {
    const Ref<Node> burst = PoolingManager::Instance()->GetVFX(effect, at->Position(), at->Parent());
    if (!burst) return;
    // The burst was just put under the counter's parent, so its scale is set afresh; its tweens
    // are restarted because a pooled node may have played them before.
    burst->SetLocalScale(1);
    TweenPlayer::RestartAll(burst);
}

void GamePlayCanvasController::ShowHeartMinus(bool isMinus, int value) {
    if (IsBare()) return;
    heartMinusRect->SetActive(true);
    // The sign comes from isMinus alone, so value is a plain amount: (true, 1) gives "-1" and
    // (false, 3) gives "+3".
    heartMinusRect->Child(1)->Get<Label>()->text = fmt::format("{}{}", isMinus ? "-" : "+", value);
    TweenPlayer::RestartAll(heartMinusRect);
}

void GamePlayCanvasController::ShowKill(Ref<Animator> indicator) {
    if (IsBare()) return;
    TweenPlayer::RestartAll(indicator->node->Child(0));
    indicator->Trigger("kill");
}

}  // namespace ember
