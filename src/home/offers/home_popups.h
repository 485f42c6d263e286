#pragma once

#include "engine/script.h"

namespace ember {

class Animator;
class Label;
class Skeleton;

/// The try-skin popup: both heroes in a skin and a weapon that the player lacks, striking again and again, to
/// be worn for one level after an ad.
class SpecialPack final : public Component {
public:
    static void Describe(Schema<SpecialPack>& schema);

    void TryClick();

private:
    void OnEnable() override;
    Routine ShowOff();
    void Idle();

    Ref<Skeleton> playerFire;
    Ref<Skeleton> playerIce;
    Ref<Animator> myAnimator;
    Ref<Node> boyknifeS3;
    Ref<Node> girlknifeS3;

    /// 0, the first skin, is never worth showing.
    int skinIndex = 0;
    int weaponIndex = 0;
    /// The first show of this popup's life, which comes sooner, is over.
    bool justOpen = false;
};

/// The coin request popup: coins for an ad, flown into the counter.
class CoinRequestUI final : public Component {
public:
    static void Describe(Schema<CoinRequestUI>& schema);

    void GetCoinsAdsHome();
    /// An ad that is reported and rewards nothing.
    void WatchAdsHome();
    void ClosePanel();

private:
    void OnEnable() override;

    Ref<Label> coinText;
    Ref<Animator> popupAnimator;
};

}  // namespace ember
