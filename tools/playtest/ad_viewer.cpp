#include "playtest/ad_viewer.h"

#include "engine/input/input.h"
#include "platform/online/house_ad.h"
#include "playtest/screen.h"

namespace ember::playtest {
namespace {

/// None of the player's other fingers.
constexpr int kFinger = 9;
/// Long enough for a tap to take effect, so that no second one lands on the game.
constexpr int kFramesBetweenTaps = 15;
constexpr int kFramesToGlance = 30;
constexpr int kFramesToWatch = 90;

}  // namespace

void AdViewer::SetHabit(Ads next) {
    using enum AdNetwork::Trouble;
    habit = next;
    AdNetwork::SetTrouble(habit == Ads::Fail ? DisplayFails : habit == Ads::None ? NoFill : None);
}

void AdViewer::BeforeFrame() {
    if (ad != AdNetwork::FullScreenAd()) framesWatched = 0;
    ad = AdNetwork::FullScreenAd();
    if (!ad || ++framesWatched % kFramesBetweenTaps != 0 || !IsDoneWatching()) return;
    if (const std::optional<Tappable> close = FindTappable("HouseAd.Close")) {
        Input::PointerDown(kFinger, close->point);
        Input::PointerUp(kFinger, close->point);
    }
}

bool AdViewer::IsDoneWatching() const {
    if (habit == Ads::Watch) return framesWatched >= kFramesToWatch && !ad->Get<HouseAd>()->IsCountingDown();
    return habit != Ads::Leave && framesWatched >= kFramesToGlance;
}

}  // namespace ember::playtest
