/*
 * Keeps ads loaded in the background and answers whether one is ready. Init builds one handler per
 * unit and sorts them into priority and default lists; StartAdsThread then starts the LoadAds
 * routines, which depend on those lists. Each pass picks a unit with PickDownload, and Load starts
 * it with DownloadAd and waits. The wait watches the load state of the unit's kind, which
 * AdDownloadCallback, ForceFreeCurrentDownload or the timeout changes.
 */
#include "services/framework_ads/base_ads_adapter.h"

#include "frame/utilities.h"
#include "services/ads/mediation_manager.h"
#include "services/framework_ads/ads_manager.h"

namespace ember::AFramework::Ads {
namespace {

/// The delays after which the loading routines of each kind start.
constexpr std::array<std::pair<AdsType, float>, 4> kRoutineStarts{
    {{AdsType::RewardedVideo, 0}, {AdsType::Interstitial, 1}, {AdsType::Banner, 2}, {AdsType::OfferWall, 3}}};

std::vector<AdStatusHandler*> OfType(const std::vector<AdStatusHandler*>& handlers, AdsType type) {
    if (type == AdsType::NUM) return handlers;
    std::vector<AdStatusHandler*> chosen;
    std::ranges::copy_if(handlers, std::back_inserter(chosen),
                         [type](const AdStatusHandler* handler) { return handler->_Type == type; });
    return chosen;
}

}  // namespace

void AdCallbacks::Answer(bool result) {
    // The list is emptied before the first call, so a callback that requests another ad can
    // register a new one without disturbing this loop or being answered by it.
    for (const Callback<bool>& callback : std::exchange(callbacks, {})) callback.CallGuarded(result);
}

void BaseAdsAdapter::Init(const std::optional<BaseAdapterConfig>& config) {
    mConfig = config;
    UpdateDownloadList();
    // Set last, because AdsManager waits for this flag before it starts the loading, which needs
    // the finished lists.
    mInited = true;
}

void BaseAdsAdapter::StartAdsThread() {
    if (!mConfig || mAdsThreadHolder != TaskId::None) return;
    if (!mConfig->Platform().LoadMultipleAds) {
        mAdsThreadHolder = Start(LoadAds(AdsType::NUM, 0));
        return;
    }
    for (const auto& [type, delay] : kRoutineStarts) {
        const TaskId routine = Start(LoadAds(type, delay));
        // The first routine's id is enough: it only marks the loading as started, so that a second
        // call returns early.
        if (mAdsThreadHolder == TaskId::None) mAdsThreadHolder = routine;
    }
}

bool BaseAdsAdapter::ShowAdsInterstitial(Callback<bool> callback, const std::string&) {
    mInterstitialAdCallback.Set(std::move(callback));
    return false;
}

bool BaseAdsAdapter::ShowAdsReward(Callback<bool> callback, const std::string&) {
    mRewardAdCallback.Set(std::move(callback));
    return false;
}

void BaseAdsAdapter::ForceFreeCurrentDownload(AdsType type) {
    CurrentDownload(type) = nullptr;
    // Idle ends the wait in Load without the pause that an error brings. An answer that arrives
    // while no load of the kind is under way is ignored.
    mAdsLoadStateArray[IndexOf(type)] = AdsLoadState::Idle;
}

std::unique_ptr<AdStatusHandler> BaseAdsAdapter::CreateAdHandler(AdsType type, const std::string& unit) {
    return std::make_unique<AdStatusHandler>(type, unit);
}

void BaseAdsAdapter::UpdateDownloadList() {
    if (!mConfig) return;
    for (const AdsType type : kLoadOrder) {
        const std::vector<std::string> units = ListEntries(mConfig->Platform().UnitsOf(type));
        if (!units.empty()) AddHandler(type, units.front(), true, true);
    }
    // Placement lists hold units at 1, 3, 5 and so on, hence the step of 2. The unit lists below
    // start at 1 because entry 0 was added above.
    AddInRounds(&PlatformConfig::PlacementsOf, 1, 2, false);
    AddInRounds(&PlatformConfig::UnitsOf, 1, 1, true);
}

void BaseAdsAdapter::AddInRounds(ListOf listOf, size_t first, size_t step, bool isDefault) {
    // Rounds interleave the kinds: rewarded units "a;b;c" and interstitial units "x;y", read from
    // 1 in steps of 1, add b and y, then c. The round at 3 finds every list used up and ends the
    // loop.
    for (size_t at = first;; at += step) {
        bool isPast = true;
        for (const AdsType type : kLoadOrder) {
            const std::vector<std::string> entries = ListEntries((mConfig->Platform().*listOf)(type));
            if (at >= entries.size()) continue;
            isPast = false;
            AddHandler(type, entries[at], false, isDefault);
        }
        if (isPast) return;
    }
}

void BaseAdsAdapter::AddHandler(AdsType type, const std::string& unit, bool isHighPriority, bool isDefault) {
    // A unit listed twice keeps the handler and priority of its first entry, so the order of calls
    // in UpdateDownloadList decides.
    if (unit.empty() || mAdDownloadHandler.contains(unit) || !AdsManager::I()->IsAdEnabled(type)) return;
    // The map owns the handler; the lists hold plain pointers, which stay valid as the map grows
    // because the handler itself does not move.
    AdStatusHandler* handler = (mAdDownloadHandler[unit] = CreateAdHandler(type, unit)).get();
    (isHighPriority ? mAdHighPriorityList : mAdLowPriorityList).push_back(handler);
    if (isDefault) DefaultListOf(type).push_back(handler);
}

Routine BaseAdsAdapter::LoadAds(AdsType type, float delay) {
    if (delay > 0) co_await GameSeconds(delay);
    // Copied once, after the delay; units added later would not reach this routine.
    const std::vector<AdStatusHandler*> high = OfType(mAdHighPriorityList, type);
    const std::vector<AdStatusHandler*> low = OfType(mAdLowPriorityList, type);
    if (type == AdsType::NUM && high.empty()) co_return;
    AdStatusHandler* last = nullptr;
    int errorsInARow = 0;
    for (size_t scans = 0;;) {
        while (!Utility::DelayHasInternet()) co_await NextFrame();
        AdStatusHandler* next = PickDownload(high, low, last, scans);
        if (!next) {
            // Gives up the frame when there is nothing to load; without this the loop would never
            // hand back control.
            co_await NextFrame();
            continue;
        }
        last = next;
        while (FullscreenAdShowing()) co_await NextFrame();
        // The error count lives in this routine, which stays suspended while Load writes to it,
        // and so carries over from unit to unit.
        co_await Load(next, &errorsInARow);
    }
}

AdStatusHandler* BaseAdsAdapter::PickDownload(const std::vector<AdStatusHandler*>& high,
                                              const std::vector<AdStatusHandler*>& low, AdStatusHandler* last,
                                              size_t& scans) {
    // Asks with no safe time, so an ad that has just loaded counts as ready and is not fetched
    // again during its first second.
    const auto isWanted = [](AdStatusHandler* handler) { return !handler->IsAvailable(0); };
    for (AdStatusHandler* handler : high) {
        if (handler != last && isWanted(handler)) return handler;
    }
    // Only scans that get past the high priorities count. With three low units, successive scans
    // start at 0, 1, 2 and 0 again, and the second tries them in the order 1, 2, 0. The test for
    // empty avoids a division by zero.
    const size_t start = low.empty() ? 0 : scans++ % low.size();
    for (size_t i = 0; i < low.size(); ++i) {
        AdStatusHandler* handler = low[(start + i) % low.size()];
        if (handler != last && isWanted(handler)) return handler;
    }
    // Others take their turn first, but a unit that is alone in wanting an ad gets one again.
    return last && isWanted(last) ? last : nullptr;
}

Routine BaseAdsAdapter::Load(AdStatusHandler* handler, int* errorsInARow) {
    const AdsType type = handler->_Type;
    // A reference, so the loop below sees what AdDownloadCallback or ForceFreeCurrentDownload
    // writes between frames.
    AdsLoadState& state = mAdsLoadStateArray[IndexOf(type)];
    DownloadAd(*handler);
    for (float waited = 0; state == AdsLoadState::Downloading;) {
        if (waited >= mConfig->AdsDownloadTimeout) {
            // Set here too, because AdDownloadCallback leaves the state alone when no load is
            // recorded. The call also clears the record, so a late answer is ignored while no new
            // load has begun.
            state = AdsLoadState::Error;
            AdDownloadCallback(type, false, "timeout");
            break;
        }
        co_await NextFrame();
        waited += Time::Delta();
    }
    if (state == AdsLoadState::Loaded) *errorsInARow = 0;
    if (state != AdsLoadState::Error) co_return;
    // The index is the number of earlier failures, as the count rises only after the pause. With
    // an interval of 3, failures in a row pause for 3, 5, 7, 9 and then 9 seconds; a successful
    // load starts again at 3.
    const float pause = mConfig->AdsErrorRetryInterval + sAdsErrorDelayTime[std::min(*errorsInARow, 3)];
    co_await GameSeconds(pause);
    ++*errorsInARow;
}

void BaseAdsAdapter::DownloadAd(AdStatusHandler& handler) {
    mAdsLoadStateArray[IndexOf(handler._Type)] = AdsLoadState::Downloading;
    // AdDownloadCallback needs this record to accept an answer. The base itself contacts no
    // network, so its loads end by timeout or by being given up.
    CurrentDownload(handler._Type) = &handler;
}

void BaseAdsAdapter::AdDownloadCallback(AdsType type, bool result, const std::string& message) {
    // Taking the record out makes a second answer to the same load return just below.
    AdStatusHandler* current = std::exchange(CurrentDownload(type), nullptr);
    if (!current) return;
    mAdsLoadStateArray[IndexOf(type)] = result ? AdsLoadState::Loaded : AdsLoadState::Error;
    current->OnAdAvailabilityUpdate(result);
    if (!result)
        MediationManager::AdLog(fmt::format("{} {} did not load: {}", NameOf(type), current->_Id, message));
}

bool BaseAdsAdapter::IsAdAvailable(AdsType type, const std::string& unit) {
    if (!unit.empty()) {
        // A named unit decides alone: an unknown or disabled one gives false, with no fallback to
        // the defaults, and the kind is not compared.
        AdStatusHandler* handler = HandlerOf(unit);
        return handler && handler->IsAvailable(AdsAvailableSafeTime);
    }
    return std::ranges::any_of(DefaultListOf(type), [](AdStatusHandler* handler) {
        return handler->IsAvailable(AdsAvailableSafeTime);
    });
}

AdStatusHandler* BaseAdsAdapter::HandlerOf(const std::string& unit) const {
    const auto found = mAdDownloadHandler.find(unit);
    return found == mAdDownloadHandler.end() ? nullptr : found->second.get();
}

AdStatusHandler* BaseAdsAdapter::FirstDefault(AdsType type) {
    const std::vector<AdStatusHandler*>& defaults = DefaultListOf(type);
    // The front is the first entry of the kind's unit list if that was accepted, since
    // UpdateDownloadList adds it before the others.
    return defaults.empty() ? nullptr : defaults.front();
}

}  // namespace ember::AFramework::Ads
