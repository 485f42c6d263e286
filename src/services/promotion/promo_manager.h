#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "frame/singleton.h"
#include "services/promotion/video_handler.h"

namespace ember {

class HttpRequest;

namespace AFramework::Promo {

/// Takes in a list of promotions of other apps, downloads their media into the data folder over Wi-Fi, and
/// hands them to the views on the screens. Nothing in the game gives it a list yet, so every view stays
/// hidden.
///
/// A medium is cached as a file named by a hash of its address's file name, with "mp4" for a video and "api"
/// for a picture; such files that the current list does not name are deleted once its downloads are over.
/// Only http and https addresses are fetched, and a medium that does not download, or that cannot be read
/// (a video without a size, a picture that does not decode), is left out of its promotion.
class APromoManager : public FrameworkSingleton<APromoManager> {
public:
    using Record = std::shared_ptr<PromoData>;

    static constexpr std::string_view LEVEL_KEY = "max_stage";
    static constexpr std::string_view PromoTempFile = "promodownload.temp";
    static constexpr std::string_view VideoFileExtension = "mp4";
    static constexpr std::string_view ImageFileExtension = "api";

    /// Seconds of pause after a download that failed.
    float ErrorWaitTime = 3;
    /// After each list has been taken in.
    static inline constinit ClassWide<Signal<>> EventOnDataChanged;

    virtual bool IsDownloading() const { return mDownloadThread != TaskId::None; }
    virtual bool IsSafeToDownload() { return true; }
    virtual bool IsSafeToShow() { return true; }
    /// Some promotion for the location that the player may see has a medium.
    virtual bool IsDataReady(const std::string& location) const;
    /// Takes a JSON array of promotions in place of the last list, and starts downloading. A text that does
    /// not read leaves no promotions.
    virtual bool OnReceivePromoData(std::string_view json);

    /// Any promotion for the location that the player may see, once one has a medium.
    Record GetPromoDataForLocation(const std::string& location) const;
    std::unique_ptr<VideoHandler> PlayVideo(Ref<RawImage> videoHolder, const std::string& location,
                                            Callback<> endCallback,
                                            std::shared_ptr<const Texture> renderTexture);
    /// Shows a promotion's video on the whole screen, once showing is safe (waiting up to that many seconds);
    /// the callback hears it end.
    void PlayVideoFullscreen(const std::string& location, Callback<> callback, float safeStateWaitTime);

private:
    /// One medium of one promotion: where it comes from and where it is kept; no file when it is not fetched.
    struct Medium {
        std::string url;
        std::string_view extension;
        std::optional<std::filesystem::path> file;
    };

    std::vector<Record> EligibleFor(const std::string& location) const;
    void StopDownloads();
    static std::vector<Medium> MediaOf(const std::vector<Record>& records);
    static std::vector<std::filesystem::path> CacheFilesNotIn(const std::vector<Medium>& media,
                                                              std::string_view extension);
    /// Its file, when that is there and can be read; the file goes when it cannot.
    static std::string Kept(const Medium& medium);
    Routine Download(std::vector<Record> records);
    Routine Fetch(Medium medium);
    Routine ShowFullscreen(Record record, Callback<> callback, float safeStateWaitTime);

    std::optional<std::vector<Record>> allPromoData;
    std::map<std::string, std::vector<Record>, std::less<>> mLocationToPromoDataList;
    TaskId mDownloadThread = TaskId::None;
    std::shared_ptr<HttpRequest> mWebRequest;
};

}  // namespace AFramework::Promo
}  // namespace ember
