#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/core/callback.h"
#include "engine/scene/node.h"

namespace ember {

enum class AdKind { Banner, Interstitial, Rewarded };
enum class BannerPlace { TopCenter, BottomCenter, TopLeft, TopRight, BottomLeft, BottomRight };

/// What the network says with each of its events.
struct AdReport {
    std::string unit;
    /// In dollars; below 0 when it is not known.
    double revenue = -1;
    int errorCode = 0;
};

/// The events of one kind of ad. They never come inside the call that causes them.
struct AdEvents {
    using Event = Signal<const AdReport&>;

    Event loaded, loadFailed, displayed, displayFailed, clicked, rewarded, hidden, paid;
};

/// The ad network. Its ads are the game's own: the templates "HouseBanner", "HouseInterstitial" and
/// "HouseRewarded", each with a `HouseAd`. Any key and any unit id will do.
class AdNetwork : public Current<AdNetwork>, public Object {
public:
    enum class Trouble { None, NoFill, DisplayFails, NeverAnswers };

    Signal<> initialized;

    static AdEvents& Events(AdKind kind) { return Get().events[static_cast<size_t>(kind)]; }

    static void SetKey(const std::string& key) { Get().hasKey = !key.empty(); }
    static void Initialize();
    static void SetMuted(bool muted) { Get().isMuted = muted; }
    static bool IsMuted() { return Get().isMuted; }
    static void SetUserId(std::string id) { Get().userId = std::move(id); }
    static const std::string& UserId() { return Get().userId; }

    // Interstitials and rewarded ads. Showing one uses it up.

    static void Load(AdKind kind, const std::string& unit);
    static bool IsReady(const std::string& unit);
    static void Show(AdKind kind, const std::string& unit);

    // Banners. One that is asked to show appears once it has loaded.

    static void CreateBanner(const std::string& unit, BannerPlace place);
    static void MoveBanner(const std::string& unit, BannerPlace place);
    static void ShowBanner(const std::string& unit);
    static void HideBanner(const std::string& unit);
    static void SetBannerExtra(const std::string& unit, const std::string& name, std::string value);
    static std::string BannerExtra(const std::string& unit, const std::string& name);

    // For tests and tools.

    /// How it goes from now on. With `NoFill`, what has been loaded is not ready either, and the banners are
    /// taken off the screen as failed loads.
    static void SetTrouble(Trouble trouble);
    /// The interstitial or rewarded ad on the screen, if any.
    static Ref<Node> FullScreenAd() { return Get().fullScreenAd; }

private:
    friend class HouseAd;

    struct Unit {
        AdKind kind = AdKind::Banner;
        bool isLoading = false;
        bool isLoaded = false;
        bool isWanted = false;
        BannerPlace place = BannerPlace::BottomCenter;
        std::map<std::string, std::string> extras;
        Ref<Node> banner;
    };

    static void Later(std::function<void()> step);
    void FinishLoad(AdKind kind, const std::string& id);
    void Display(AdKind kind, const std::string& id);
    void RefreshBanner(const std::string& id);
    void DropBanners();
    Ref<Node> Build(AdKind kind, const std::string& id);

    std::array<AdEvents, 3> events;
    std::map<std::string, Unit> units;
    Ref<Node> fullScreenAd;
    std::string userId;
    Trouble trouble = Trouble::None;
    int adsBuilt = 0;
    bool hasKey = false;
    bool isInitialized = false;
    bool isMuted = false;
};

}  // namespace ember
