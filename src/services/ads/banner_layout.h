#pragma once

#include "engine/script.h"
#include "services/analytics/vocabulary.h"

namespace ember {

/// Keeps the banner away for as long as its page is open.
class CheckPanelBannerAds final : public Component {
public:
    bool showTopAfterDisabled = false;

    static void Describe(Schema<CheckPanelBannerAds>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Moves or shrinks a rectangle to make room for the banner.
class CanvasDetechBanner final : public Component {
public:
    /// Its own node, unless set.
    Ref<Node> rectTransform;
    /// Whether it moves between the two positions, or takes on the two margins for good.
    bool useForAnchor = false;
    Vec2 anchorPosBanner;
    Vec2 anchorPosNormal;
    float top = 0;
    float bottom = 0;

    static void Describe(Schema<CanvasDetechBanner>& schema);

private:
    void OnEnable() override;
    void Apply(bool isShown);

    static inline constinit ClassWide<bool> isShowBanner;
};

/// Notes where things would go while the banner shows.
struct UIShowingBanner final : Component {
    std::vector<Ref<Node>> listObject;
    std::vector<Vec2> newPos;

    static void Describe(Schema<UIShowingBanner>& schema) {
        schema.Field("listObject", &UIShowingBanner::listObject).Field("newPos", &UIShowingBanner::newPos);
    }
};

/// Marks a rewarded offer on a screen.
struct AdsDisplay final : Component {
    ChannelID channelID{};
    RewardID rewardID{};

    static void Describe(Schema<AdsDisplay>& schema) {
        schema.Field("channelID", &AdsDisplay::channelID).Field("rewardID", &AdsDisplay::rewardID);
    }
};

}  // namespace ember
