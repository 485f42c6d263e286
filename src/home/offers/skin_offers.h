#pragma once

#include "engine/script.h"

namespace ember {

class Skeleton;

/// The home skin offer: both heroes in a locked skin of its list, which an ad makes the player's own. It
/// gives its place to the daily reward's button once nothing of the list is locked.
class GetSkinAdsHome final : public Component {
public:
    static void Describe(Schema<GetSkinAdsHome>& schema);

    void GetSkin();

private:
    void OnEnable() override;
    Routine SetSkin();

    Ref<Skeleton> playerFire;
    Ref<Skeleton> playerIce;
    /// On offer until it is owned; so the same offer returns at each visit.
    int indexSkin = 0;
    std::vector<int> skinList{0, 14, 17, 3, 13, 16, 24, 6, 7, 8, 10, 11, 15, 23, 22, 19, 25};
    Ref<Node> dailyRewardButton;
};

/// The frame of a best prize: both heroes in a locked skin of its list, for show alone.
class UnlockSkin final : public Component {
public:
    static void Describe(Schema<UnlockSkin>& schema);

private:
    void OnEnable() override;
    void CheckListIDSkinBestPrizeAvailable();
    void CheckBestPrizeFrame();
    Routine SetSkin(int skinId);

    Ref<Skeleton> playerFire;
    Ref<Skeleton> playerIce;
    /// What the two figures' skins are named after, before the skin's number.
    std::string fireSkin = "Char/B";
    std::string iceSkin = "Char/G";
    std::vector<int> listIdSkinBestPrize{2, 3, 10, 5, 16, 9, 11, 7, 6, 8, 22, 23, 24};
    std::vector<int> listIdSkinBestPrizeAvailable;
    int idSkinBestPrize = 0;
};

}  // namespace ember
