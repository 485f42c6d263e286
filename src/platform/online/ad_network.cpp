/*
 * Plays an ad network out of local templates, with one record per unit id that is created on first
 * use. Outcomes are posted through Later and raised when that step runs, so the caller has
 * returned before listeners hear of them. A load marks its unit as loaded, and Show uses that mark
 * up. Banners go through RefreshBanner instead, which brings the screen in line with the unit's
 * flags after a change.
 */
#include "platform/online/ad_network.h"

#include "engine/core/action_queue.h"
#include "engine/core/enum_names.h"
#include "engine/scene/template.h"
#include "platform/device.h"
#include "platform/online/house_ad.h"

namespace ember {
namespace {

constexpr int kNoFillError = 1;
constexpr int kDisplayError = 2;
constexpr double kInterstitialDollars = 0.004;
constexpr double kRewardedDollars = 0.01;

}  // namespace

void AdNetwork::Later(std::function<void()> step) { ActionQueue::Post({&Get(), std::move(step)}); }

// Without a key nothing is raised, and loads go on failing with kNoFillError.
void AdNetwork::Initialize() {
    if (!Get().hasKey) return;
    Later([] {
        Get().isInitialized = true;
        Get().initialized.Raise();
    });
}

void AdNetwork::Load(AdKind kind, const std::string& unit) {
    Get().units[unit].kind = kind;
    // A second Load before FinishLoad has run posts nothing, so both calls share one answer.
    if (!std::exchange(Get().units[unit].isLoading, true)) Later([=] { Get().FinishLoad(kind, unit); });
}

void AdNetwork::FinishLoad(AdKind kind, const std::string& id) {
    Unit& unit = units[id];
    // Cleared before the events, so that a listener can start the next load at once.
    unit.isLoading = false;
    if (!isInitialized || trouble == Trouble::NoFill || !Device::IsOnline())
        return Events(kind).loadFailed.Raise({.unit = id, .errorCode = kNoFillError});
    unit.isLoaded = true;
    if (kind == AdKind::Banner) RefreshBanner(id);
    Events(kind).loaded.Raise({id});
}

bool AdNetwork::IsReady(const std::string& unit) {
    return Get().units[unit].isLoaded && Get().trouble != Trouble::NoFill;
}

void AdNetwork::Show(AdKind kind, const std::string& unit) {
    const bool wasReady = IsReady(unit);
    // Used up here and not in the posted step, so a second Show right after this one finds nothing
    // ready. NeverAnswers spends the ad too.
    Get().units[unit].isLoaded = false;
    if (Get().trouble == Trouble::NeverAnswers) return;
    Later([=] {
        if (wasReady && Get().trouble == Trouble::None && !FullScreenAd()) Get().Display(kind, unit);
        else Events(kind).displayFailed.Raise({.unit = unit, .errorCode = kDisplayError});
    });
}

void AdNetwork::Display(AdKind kind, const std::string& id) {
    fullScreenAd = Build(kind, id);
    Events(kind).displayed.Raise({id});
    Events(kind).paid.Raise({id, kind == AdKind::Rewarded ? kRewardedDollars : kInterstitialDollars});
}

Ref<Node> AdNetwork::Build(AdKind kind, const std::string& id) {
    const Ref<Node> ad = Template(fmt::format("House{}", NameOf(kind))).Instantiate();
    ad->KeepAcrossScenes();
    // The count is shared by all kinds, so a banner built between two interstitials also moves the
    // turn on.
    ad->Get<HouseAd>()->Begin(kind, id, adsBuilt++);
    return ad;
}

void AdNetwork::CreateBanner(const std::string& unit, BannerPlace place) {
    // The place is stored before the load, so the banner is built where it belongs.
    MoveBanner(unit, place);
    Load(AdKind::Banner, unit);
}

void AdNetwork::MoveBanner(const std::string& unit, BannerPlace place) {
    Get().units[unit].place = place;
    Get().RefreshBanner(unit);
}

void AdNetwork::ShowBanner(const std::string& unit) {
    Get().units[unit].isWanted = true;
    Get().RefreshBanner(unit);
}

void AdNetwork::HideBanner(const std::string& unit) {
    Get().units[unit].isWanted = false;
    Get().RefreshBanner(unit);
}

void AdNetwork::RefreshBanner(const std::string& id) {
    Unit& unit = units[id];
    if (unit.isWanted && unit.isLoaded) {
        if (!unit.banner) unit.banner = Build(AdKind::Banner, id);
        unit.banner->Get<HouseAd>()->MoveTo(unit.place);
    } else if (const Ref<Node> banner = std::exchange(unit.banner, nullptr)) {
        banner->Destroy();
    }
}

void AdNetwork::SetTrouble(Trouble trouble) {
    Get().trouble = trouble;
    // Full-screen units keep isLoaded and are ready again once the trouble ends; a dropped banner
    // needs a new Load.
    if (trouble == Trouble::NoFill) Get().DropBanners();
}

// A banner on the screen asks for a new fill now and then; one that finds none leaves the screen.
void AdNetwork::DropBanners() {
    for (auto& [id, unit] : units) {
        if (unit.kind != AdKind::Banner || !std::exchange(unit.isLoaded, false)) continue;
        RefreshBanner(id);
        // Posted, so that a listener that loads another unit does not add to the map during this
        // loop.
        Later([id] { Events(AdKind::Banner).loadFailed.Raise({.unit = id, .errorCode = kNoFillError}); });
    }
}

void AdNetwork::SetBannerExtra(const std::string& unit, const std::string& name, std::string value) {
    Get().units[unit].extras[name] = std::move(value);
}

std::string AdNetwork::BannerExtra(const std::string& unit, const std::string& name) {
    return Get().units[unit].extras[name];
}

}  // namespace ember
