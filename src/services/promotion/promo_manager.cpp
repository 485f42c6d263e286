/*
 * Holds the current list of promotions, sorted by location, and picks from it for the views.
 * OnReceivePromoData replaces the list and starts Download, which fills in the file paths of the
 * same shared records over later frames. Every request for a promotion goes through EligibleFor,
 * which applies the player's saved stage, and IsDataReady, which asks for at least one downloaded
 * medium. From there a record goes either into a VideoHandler or to the full-screen movie.
 */
#include "services/promotion/promo_manager.h"

#include "frame/json_helper.h"
#include "frame/pages/canvas_manager.h"
#include "frame/profile/saved.h"
#include "platform/http.h"
#include "platform/video.h"

namespace ember::AFramework::Promo {
namespace {

constexpr Saved<int> maxStage{APromoManager::LEVEL_KEY};

// No value means that the text did not read, while an empty array gives an empty list.
std::optional<std::vector<APromoManager::Record>> Parse(std::string_view json) {
    try {
        std::vector<APromoManager::Record> records;
        for (PromoData& record : JsonHelper::getJsonArray<PromoData>(json))
            records.push_back(std::make_shared<PromoData>(std::move(record)));
        return records;
    } catch (const JsonError& error) {
        Log::Warning("The promotion list does not read: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace

bool APromoManager::OnReceivePromoData(std::string_view json) {
    allPromoData = Parse(json);
    // Must come before the new Download starts, since both routines would write to the same
    // temporary file.
    StopDownloads();
    mLocationToPromoDataList.clear();
    // The old list is gone by now, so a text that does not read leaves no promotions, starts
    // nothing and raises no event.
    if (!allPromoData) return true;
    for (const Record& record : *allPromoData) mLocationToPromoDataList[record->location].push_back(record);
    mDownloadThread = Start(Download(*allPromoData));
    // Tells of the list, not of its media: the new records have no file paths yet, so IsDataReady
    // is still false at this point.
    EventOnDataChanged->Raise();
    return true;
}

void APromoManager::StopDownloads() {
    // The id is cleared along with the stop, so a second call does nothing.
    if (mDownloadThread != TaskId::None) Stop(std::exchange(mDownloadThread, TaskId::None));
    // A request left running would go on writing into the file that the next routine uses.
    if (mWebRequest) std::exchange(mWebRequest, nullptr)->Cancel();
}

// The location must match exactly, and the stage limit is inclusive: at saved stage 5, a record
// with max_stage 5 is in and one with 6 is out. The saved stage is read on each call, so progress
// counts without a new list.
std::vector<APromoManager::Record> APromoManager::EligibleFor(const std::string& location) const {
    std::vector<Record> eligible;
    const auto found = mLocationToPromoDataList.find(location);
    if (!allPromoData || found == mLocationToPromoDataList.end()) return eligible;
    std::ranges::copy_if(
        found->second, std::back_inserter(eligible),
        [stage = maxStage.Get()](const Record& record) { return stage >= record->max_stage; });
    return eligible;
}

bool APromoManager::IsDataReady(const std::string& location) const {
    return std::ranges::any_of(EligibleFor(location), [](const Record& record) {
        return !record->VideoFileDownloaded.empty() || !record->ImageFileDownloaded.empty();
    });
}

APromoManager::Record APromoManager::GetPromoDataForLocation(const std::string& location) const {
    if (!IsDataReady(location)) return nullptr;
    return Random().Pick(EligibleFor(location));
}

std::unique_ptr<VideoHandler> APromoManager::PlayVideo(Ref<RawImage> videoHolder, const std::string& location,
                                                       Callback<> endCallback,
                                                       std::shared_ptr<const Texture> renderTexture) {
    Record record = GetPromoDataForLocation(location);
    // Callers must expect null, which here means that no eligible promotion has a medium yet.
    if (!record) return nullptr;
    return std::make_unique<VideoHandler>(videoHolder, std::move(record), std::move(endCallback),
                                          std::move(renderTexture));
}

// With nothing ready this does nothing, and the callback is not called.
void APromoManager::PlayVideoFullscreen(const std::string& location, Callback<> callback,
                                        float safeStateWaitTime) {
    if (Record record = GetPromoDataForLocation(location))
        Start(ShowFullscreen(std::move(record), std::move(callback), safeStateWaitTime));
}

Routine APromoManager::ShowFullscreen(Record record, Callback<> callback, float safeStateWaitTime) {
    // Counts down in real time, one frame at a time: a wait of 2 seconds at 0.5 seconds a frame
    // gives up after four frames. A wait of 0 skips the loop and leaves the decision to the check
    // below.
    for (float left = safeStateWaitTime; left > 0 && !IsSafeToShow(); left -= Time::RealDelta())
        co_await NextFrame();
    // The loop ends either because showing became safe or because time ran out, so the state is
    // asked again. On a timeout the callback is not called.
    if (!IsSafeToShow()) {
        Log::Warning("Current state does not safe to show cross promo");
        co_return;
    }
    UI::CanvasManager::ShowSystemLoadingPopup(true);
    // Gives the loading popup a frame before the movie starts.
    co_await NextFrame();
    // Plays from the promotion's address, not from the cached file.
    FullScreenMovie::Play(record->videoUrl, Color::Hex(0x000000), true);
    co_await NextFrame();
    // The system's player has the screen until the movie is over.
    while (FullScreenMovie::IsShowing()) co_await NextFrame();
    UI::CanvasManager::ShowSystemLoadingPopup(false);
    callback.CallGuarded();
}

}  // namespace ember::AFramework::Promo
