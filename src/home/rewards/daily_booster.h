#pragma once

#include "frame/profile/saved.h"
#include "frame/singleton.h"

namespace ember {

class Label;
class Skeleton;

/// Three gifts that can each be had once a calendar day for an ad: a skin, hearts and magnet seconds, with
/// the time left until they come back at midnight.
class DailyBooster final : public Component {
public:
    static constexpr Saved<bool> HasGetSkinToday{"HasGetSkinToday"};
    static constexpr Saved<bool> HasGetHeartToday{"HasGetHeartToday"};
    static constexpr Saved<bool> HasGetMagnetToday{"HasGetMagnetToday"};
    /// The skin that the gift gave on its day.
    static constexpr Saved<int> SavedSkin{"SavedSkin"};
    static constexpr int kHearts = 4;
    static constexpr int kMagnetSeconds = 60;

    static void Describe(Schema<DailyBooster>& schema);

    void GetSkinAds();
    void GetHeartAds();
    void GetMagnetAds();
    /// The first premium skin that is not owned, else the first such coin skin, else 0.
    static int GetSkinIndex();

private:
    void OnEnable() override;
    /// The gifts come back on a later day.
    void ResetIfNewDay();
    void SetData();
    void UpdateButton();
    void SetTime();
    Routine TimeCountDownSpin();

    Ref<Skeleton> playerFire;
    Ref<Skeleton> playerIce;
    Ref<Node> skinContent;
    Ref<Node> buttonGetSkin;
    Ref<Node> buttonGetHeart;
    Ref<Node> buttonGetMagnet;
    Ref<Node> buttonCollectedSkin;
    Ref<Node> buttonCollectedHeart;
    Ref<Node> buttonCollectedMagnet;
    Ref<Label> resfreshText;
    /// Seconds until the next local midnight, counted down while the popup is open.
    float timeRemaining = 0;
    /// The skin on offer; 0 for none.
    int skinIndex = 0;
};

}  // namespace ember
