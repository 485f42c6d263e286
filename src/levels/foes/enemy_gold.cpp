/*
 * Turns an attack's touch on a gold enemy into a group of coins from the pool. `EnemyGoldChild`
 * calls `DropCoins`, which has the group put its coins back in their first layout, as recorded by
 * `OnCreate`, because a pooled group may have been used before.
 */
#include "levels/foes/enemy_gold.h"

#include "engine/physics/collider.h"
#include "frame/audio/vibration.h"
#include "frame/pool/pooling_manager.h"
#include "levels/combat/attack_controller.h"
#include "levels/pickups/coin_item.h"

namespace ember {
namespace {

constexpr Vec2 kCoinsAbove{0, 0.65f};

}  // namespace

void DropCoins(Vec2 at) {
    const Ref<Node> group =
        PoolingManager::Instance()->GetObject(NameItemPool::CoinEnemyGold, at + kCoinsAbove);
    // If the pool gives no group, no coins appear and the caller carries on.
    if (group) group->Get<CoinEnemyGoldController>()->ResetPosItem();
}

void EnemyGoldControl::Describe(Schema<EnemyGoldControl>& schema) {
    schema.Field("countEnemy", &EnemyGoldControl::countEnemy)
        .Link("startPos", &EnemyGoldControl::startPos)
        .Link("endPos", &EnemyGoldControl::endPos);
}

void EnemyGoldChild::OnTriggerEnter(Collider& other) {
    // Only a node that itself carries an `AttackController` counts as a hit.
    if (!other.node->Get<AttackController>()) return;
    Vibration::Vibrate(Vibration::Success);
    DropCoins(node->Position());
    node->SetActive(false);
}

void CoinEnemyGoldController::Describe(Schema<CoinEnemyGoldController>& schema) {
    schema.Link("listCoinItem", &CoinEnemyGoldController::listCoinItem);
}

void CoinEnemyGoldController::OnCreate() {
    // Places are matched to coins by index, so `listCoinItem` must keep its order and length after
    // this.
    for (const Ref<CoinItem>& coin : listCoinItem)
        listStartPosCoinItem.push_back(coin->node->LocalPosition());
}

void CoinEnemyGoldController::ResetPosItem() {
    for (size_t i = 0; i < listCoinItem.size(); ++i) {
        listCoinItem[i]->node->SetLocalPosition(listStartPosCoinItem[i]);
        listCoinItem[i]->SetUpStart();
    }
}

}  // namespace ember
