/*
 * Ties page layout to the banner. Opening a page with `CheckPanelBannerAds` hides the banner and
 * closing it asks for one again, while `CanvasDetechBanner` adjusts its rectangle whenever
 * `BannerShowing` is posted.
 */
#include "services/ads/banner_layout.h"

#include "frame/events.h"
#include "services/api.h"

namespace ember {

void CheckPanelBannerAds::Describe(Schema<CheckPanelBannerAds>& schema) {
    schema.Field("showTopAfterDisabled", &CheckPanelBannerAds::showTopAfterDisabled);
}

void CheckPanelBannerAds::OnEnable() { API::Instance()->HideBanner(); }

void CheckPanelBannerAds::OnDisable() {
    using enum MediationManager::BannerPosition;
    // At the end of the launch the hub may have gone first.
    const Ref<API> hub = API::Existing();
    if (hub && Time::Frame() > 1) hub->ShowBanner(showTopAfterDisabled ? Top : Bottom);
}

void CanvasDetechBanner::Describe(Schema<CanvasDetechBanner>& schema) {
    schema.Link("rectTransform", &CanvasDetechBanner::rectTransform)
        .Field("useForAnchor", &CanvasDetechBanner::useForAnchor)
        .Field("anchorPosBanner", &CanvasDetechBanner::anchorPosBanner)
        .Field("anchorPosNormal", &CanvasDetechBanner::anchorPosNormal)
        .Field("top", &CanvasDetechBanner::top)
        .Field("bottom", &CanvasDetechBanner::bottom);
}

void CanvasDetechBanner::OnEnable() {
    if (!rectTransform) rectTransform = node;
    ListenWhileEnabled(this, EventID::BannerShowing, &CanvasDetechBanner::Apply);
    // `isShowBanner` is shared by the class, so a rectangle enabled after the event still starts
    // from the last state known.
    Apply(isShowBanner);
}

void CanvasDetechBanner::Apply(bool isShown) {
    isShowBanner = isShown;
    if (useForAnchor) {
        rectTransform->SetLocalPosition(isShown ? anchorPosBanner : anchorPosNormal);
    } else if (isShown) {
        // Both values are absolute, so applying them again changes nothing. With top 100, bottom 0
        // and a pivot at 0.5, the height is -100 and y is -50, halfway between `bottom` and
        // `-top`.
        rectTransform->SetSize({0, -top - bottom});
        rectTransform->SetLocalPosition({0, Lerp(bottom, -top, rectTransform->Pivot().y)});
    }
}

}  // namespace ember
