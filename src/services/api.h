#pragma once

#include <map>

#include "frame/profile/saved.h"
#include "frame/singleton.h"
#include "services/ads/mediation_manager.h"
#include "services/hub/records.h"

namespace ember {

struct FetchResult;
struct PushMessage;

/// The service hub: it starts the online services, holds the remote records, and takes all requests for ads.
/// Read a record at the moment it is needed, since the fetch replaces it without telling anyone.
class API final : public SceneSingleton<API> {
public:
    static constexpr std::string_view kAppId = "com.kelmox.emberfrost";

    using DefaultValues = std::map<std::string, std::string, std::less<>>;
    using Table = std::vector<std::vector<std::string>>;

    ember::ApiInfor ApiInfor;
    BannerConfig bannerConfig;
    GameRemote gameRemote;
    SkinShopRemote skinShopRemote;
    LevelRemote levelRemote;
    LevelConfigRemote levelConfig;
    HomeRemote homeRemote;
    WordInGame wordInGame;
    SkinRemote skinRemote;
    SpinConfigRemote spinConfig;
    EngageData engageData;

    bool IsServicesInitCompleted = false;
    bool IsServicesInitSuccess = false;
    bool IsRemoteFetchCompleted = false;
    Ref<MediationManager> mediationManager;

    /// Rewarded ads watched to the end, less those spent in the personal shop.
    static constexpr Saved<int> rewardCount{"rewardCount"};
    // Not `constinit`, which clang cannot hold an empty string of the g++ 12 library to.
    static inline ClassWide<std::string> MessagingToken;
    /// Lets others add keys of their own.
    static inline constinit ClassWide<Signal<DefaultValues&>> OnSetDefault;
    /// Raised before the records are read.
    static inline constinit ClassWide<Signal<>> OnFetchCompleted;
    static inline constinit ClassWide<Signal<const std::string&>> EventOnTokenReceived;
    static inline constinit ClassWide<Signal<const PushMessage&>> EventOnMessageReceived;

    static void Describe(Schema<API>& schema);

    // Ads. Each request is answered exactly once, and maybe inside the call.

    void ShowBanner(MediationManager::BannerPosition position);
    void HideBanner();
    /// Answers true when an interstitial has been shown and closed.
    void ShowFull(Callback<bool> onDone);
    /// Answers true when the ad was watched to its reward. Screens call `OfferReward` instead.
    void ShowReward(Callback<bool> onDone);
    bool IsRewardLoaded() const;
    /// Shows the veil for a while, then runs the action.
    void ShowLoading(Callback<> action);

    // The app market.

    void RequestReview();
    /// The publisher's page.
    void GotoStore();
    void GotoGame();
    static bool IsAppInstalled(const std::string& packageId);

    // The published spreadsheet of app names.

    void LoadAdsIDFromSheet(ember::ApiInfor API::*target, bool isAndroid);
    void GetTable(const std::string& sheetId, const std::string& gridId,
                  const Callback<const Table&>& onRows);
    void LoadWebClient(const std::string& sheetId, const std::string& gridId,
                       const Callback<const std::string&>& onText);
    void LoadWebClient3(const std::string& address, const Callback<const std::string&>& onText);

    static void ApiDebug(std::string_view text) { Log::Info("Tag Kelmox log {0}", text); }
    std::string GetKey() const { return Prefix + "apiInfor" + "_android"; }
    /// Version "1.4.1" is 141.
    static int GetVersionNumber();
    static int VersionNumberOf(std::string_view version);
    /// A developer's run, by the setting "editor": the log stays on, and ads are only pretended.
    static bool IsEditor();
    static bool IsAndroid() { return true; }
    static bool IsIOS() { return false; }
    static bool HasTurnOffInternet();
    void SetLocalDefault() { levelConfig = levelConfigDF; }

private:
    void OnStart() override;
    void InitServices();
    void OnServicesInitCompleted();
    void SetDay();
    void InitDefault();
    void FetchData();
    void FetchComplete(const FetchResult& result);
    Routine WaitFetchCompleted();
    void InitAPI();
    void SetConfigData();
    bool CheckInfoApp();
    void InitAds() { mediationManager->Init(ApiInfor); }
    void InitMessaging();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const PushMessage& message);
    /// Calls `visit(key, live, byDefault)` for each record.
    void ForEachRecord(auto visit);

    bool PretendsAds() const { return DisableAdsFake && IsEditor(); }
    void ShowBannerAt(MediationManager::BannerPosition position);
    void CallbackRewardVideo(bool success);
    Routine Veil(Callback<> action);

    std::string Prefix;
    int androidVersionCode = 0;
    /// The veil before a full-screen ad.
    Ref<Node> loadingObj;
    bool DisableAdsFake = true;

    // What the remote service answers for a key that it has no value for.
    ember::ApiInfor AndroidApiInfor;
    BannerConfig bannerConfigDF;
    GameRemote gameRemoteDF;
    SkinShopRemote skinShopRemoteDF;
    LevelRemote levelRemoteDF;
    LevelConfigRemote levelConfigDF;
    HomeRemote homeRemoteDF;
    WordInGame wordInGameDF;
    SkinRemote skinRemoteDF;
    SpinConfigRemote spinConfigDF;
    EngageData engageDataDF;

    std::string AndroidSheetId;
    std::string AndroidGridId;
    std::string IOSSheetId;
    std::string IOSGridId = "0";
    int rowIndex = 1;

    Callback<bool> _onRewardSuccess;
    static inline constinit ClassWide<int> sVersionNumber{-1};
};

}  // namespace ember
