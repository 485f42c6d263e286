/*
 * Runs one ad from Begin to Close and reports its events through AdNetwork::Later. Begin must come
 * first, since the kind it sets decides whether the game is suspended and whether a countdown
 * starts.
 */
#include "platform/online/house_ad.h"

#include "engine/graphics/label.h"
#include "engine/scene/links.h"

namespace ember {

void HouseAd::Describe(Schema<HouseAd>& schema) {
    schema.Link("pitches", &HouseAd::pitches)
        .Link("strip", &HouseAd::strip)
        .Link("countdown", &HouseAd::countdown)
        .Field("rewardSeconds", &HouseAd::rewardSeconds)
        .Field("onEarned", &HouseAd::onEarned)
        .Operation("Click", &HouseAd::Click)
        .Operation("Close", &HouseAd::Close);
}

void HouseAd::Begin(AdKind adKind, std::string adUnit, int turn) {
    kind = adKind;
    unit = std::move(adUnit);
    // With 3 pitches, turn 4 shows index 1. Without pitches the loop never reaches the division.
    for (size_t i = 0; i < pitches.size(); ++i) pitches[i]->SetActive(i == turn % pitches.size());
    if (kind != AdKind::Banner) Time::SetSuspended(true);
    if (kind == AdKind::Rewarded) Start(CountDown());
}

void HouseAd::MoveTo(BannerPlace place) {
    // In the order of BannerPlace. Anchor and pivot share the value, so {1, 0} puts the strip's
    // own bottom right corner into that corner.
    constexpr Vec2 kShares[] = {{0.5f, 1}, {0.5f, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0}};
    const Vec2 share = kShares[static_cast<size_t>(place)];
    strip->SetAnchor({share, share});
    strip->SetPivot(share);
    strip->SetLocalPosition({});
}

void HouseAd::Close() {
    if (IsDoomed()) return;
    Report(&AdEvents::hidden);
    node->Destroy();
}

void HouseAd::OnDisable() {
    if (kind != AdKind::Banner) Time::SetSuspended(false);
}

Routine HouseAd::CountDown() {
    for (int left = rewardSeconds; left > 0; --left) {
        countdown->text = std::to_string(left);
        co_await RealSeconds(1);
    }
    // Set before the events, so that listeners no longer find the ad counting down.
    isEarned = true;
    Report(&AdEvents::rewarded);
    onEarned.Raise();
}

void HouseAd::Report(AdEvents::Event AdEvents::*event) const {
    // Kind and unit are copied because Close destroys the node right after reporting.
    AdNetwork::Later([event, kind = kind, unit = unit] { (AdNetwork::Events(kind).*event).Raise({unit}); });
}

}  // namespace ember
