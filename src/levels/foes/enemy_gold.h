#pragma once

#include "engine/script.h"

namespace ember {

class CoinItem;

/// A group of coins over that place, each back where it was drawn and ready to be taken.
void DropCoins(Vec2 at);

/// A row of gold enemies, on the node tagged "EnemyGold", that a hero clears in one slide from end to end.
class EnemyGoldControl final : public Component {
public:
    Ref<Node> startPos;
    Ref<Node> endPos;
    int countEnemy = 8;

    static void Describe(Schema<EnemyGoldControl>& schema);
};

/// One of the row: a hero's attack trigger passing over it pops it into coins.
class EnemyGoldChild final : public Component {
public:
    static void Describe(Schema<EnemyGoldChild>&) {}

private:
    void OnTriggerEnter(Collider& other) override;
};

/// The pooled group of coins that a gold enemy or a zombie leaves.
class CoinEnemyGoldController final : public Component {
public:
    std::vector<Ref<CoinItem>> listCoinItem;

    static void Describe(Schema<CoinEnemyGoldController>& schema);

    /// Every coin back in its place, shown and ready.
    void ResetPosItem();

private:
    void OnCreate() override;

    std::vector<Vec2> listStartPosCoinItem;
};

}  // namespace ember
