#pragma once

#include "engine/graphics/picture.h"
#include "frame/pending_grant.h"
#include "frame/singleton.h"

namespace ember {

class Skeleton;
class Sprite;

/// A chest of the chest room, opened with one key.
class ChestItem final : public Component {
public:
    enum Kind { Coins, Hearts, Magnet, SkinKind, WeaponKind };

    bool isOpened = false;

    static void Describe(Schema<ChestItem>& schema);

    /// Tapped by the player.
    void Tap();
    /// Spends a key and shows the reward; once only.
    void OpenChest(int index, int value);

private:
    void OnEnable() override;
    Routine Open(PendingGrant reward);
    void ShowReward(bool rises);

    Ref<Skeleton> chestItem;
    Ref<Skeleton> playerFire;
    Ref<Skeleton> playerIce;
    /// Its children are the displays of coins, hearts, magnet seconds, skin and weapon, in that order.
    Ref<Node> rewardObject;
    Ref<Sprite> swordImage;
    int kind = Coins;
    int amount = 0;
    bool isShown = false;
};

/// The chest room of the home screen: nine chests, a key each, with a ladder of rewards by the number of the
/// opening, and three more keys for an ad once they run out.
class ChestCompleted final : public SceneSingleton<ChestCompleted> {
public:
    static constexpr int kChests = 9;

    static void Describe(Schema<ChestCompleted>& schema);

    void OpenChestItem(ChestItem& chestItem);
    void GetKeyChest();
    void ClosePopup();
    /// The weapon picture by id.
    const Picture& SwordOf(int weapon) const { return swordSpites.at(weapon); }

private:
    void OnEnable() override;
    void Build();
    std::pair<int, int> RewardOf(int opening) const;
    void FlyKey(const ChestItem& chestItem);
    void RefreshKeys();

    int openedCount = 0;
    std::vector<int> coinRewardValues{1000, 2000, 3000, 4000, 2000, 3000, 1000};
    std::vector<int> heartRewardValues{1, 2, 1, 1};
    std::vector<int> magnetRewardValues{5, 10, 15, 5, 10};
    int skillIndex = -1;
    int skinIndex = -1;
    Ref<Node> closeButton;
    Ref<Node> getKeyButtonAds;
    Ref<Node> chooseObject;
    std::vector<Ref<Node>> keysImage;
    Ref<Node> bestPrizeFrameSkin;
    Ref<Node> noneSkin;
    Ref<Node> bestPrizeFrameSkill;
    Ref<Node> noneSkill;
    Ref<Skeleton> playerFire;
    Ref<Skeleton> playerIce;
    Ref<Sprite> skillImage;
    std::vector<Picture> swordSpites;
    bool isHasKey = false;
    bool isBuilt = false;
};

}  // namespace ember
