/*
 * Fills the cache of promotion media and notes in each record which files can be used. Download
 * works out the cache file of each medium, then goes through the records one at a time: Fetch
 * brings a missing file in through one shared temporary file, and Kept checks the result on disk.
 * The records are shared with the manager's lists, so a path written here is seen there at once.
 * StopDownloads can end the work between frames through mDownloadThread and mWebRequest.
 */
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/graphics/raw_image.h"
#include "frame/utilities.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/video.h"
#include "services/promotion/promo_manager.h"

namespace ember::AFramework::Promo {
namespace {

namespace fs = std::filesystem;

// Media are larger and slower than the other answers of the network.
constexpr float kMediumSeconds = 300;
// 64 << 20 is 67,108,864 bytes, or 64 MiB.
constexpr size_t kMediumBytes = 64 << 20;

// The 32-bit FNV-1a hash: "a" gives 3826002220, and the product wraps modulo 2^32. The result is
// part of the cache's file names, so a change here makes every file cached so far a stranger, to
// be deleted and downloaded again.
std::uint32_t NameHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    // Without the cast, a byte above 127 would be sign-extended where char is signed, and would
    // give another hash there.
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    return hash;
}

bool IsFetched(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

// Text that is not a number counts as 0, so it fails like "0" or "-5".
bool IsPositive(const std::string& number) { return ParseNumber<int>(number).value_or(0) > 0; }

/// The cache file of an address, named by its file name up to the first ".".
std::optional<fs::path> CacheFileOf(const std::string& url, std::string_view extension) {
    if (!IsFetched(url)) return std::nullopt;
    const std::optional<std::string> fileName = Utility::GetUrlFilename(url);
    // A file name "intro.v2.mp4" gives "intro"; without a "." find returns npos and the whole name
    // is taken. As the content plays no part, a medium that changes under the same name is not
    // fetched again while its file is there.
    const std::string_view name = fileName ? std::string_view(*fileName).substr(0, fileName->find('.')) : "";
    if (name.empty()) return std::nullopt;
    return fs::path(Utility::GetSavePath()) / fmt::format("{}.{}", NameHash(name), extension);
}

bool CanBeRead(const fs::path& file, std::string_view extension) {
    const std::optional<std::string> bytes = TryReadFile(file);
    if (!bytes) return false;
    // A video passes when its length can be told, a picture when it decodes.
    if (extension == APromoManager::VideoFileExtension) return MovieSeconds(*bytes).has_value();
    return Texture::Decode(*bytes) != nullptr;
}

fs::path TempFile() { return fs::path(Utility::GetSavePath()) / APromoManager::PromoTempFile; }

}  // namespace

// Gives two entries for each record, the video and then the picture, even when one is not fetched.
// Download relies on this: the media of record 3 are entries 6 and 7.
std::vector<APromoManager::Medium> APromoManager::MediaOf(const std::vector<Record>& records) {
    std::vector<Medium> media;
    for (const Record& record : records) {
        // VideoHandler makes its render target from this size, so a video without one gets no file
        // and is passed over.
        const bool hasSize = IsPositive(record->width) && IsPositive(record->height);
        media.push_back({record->videoUrl, VideoFileExtension,
                         hasSize ? CacheFileOf(record->videoUrl, VideoFileExtension) : std::nullopt});
        media.push_back(
            {record->imageUrl, ImageFileExtension, CacheFileOf(record->imageUrl, ImageFileExtension)});
    }
    return media;
}

std::vector<fs::path> APromoManager::CacheFilesNotIn(const std::vector<Medium>& media,
                                                     std::string_view extension) {
    std::vector<fs::path> strangers;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(Utility::GetSavePath(), error)) {
        const fs::path& file = entry.path();
        // Only files named as this manager names them are its own.
        if (file.extension() != fmt::format(".{}", extension) ||
            !ParseNumber<std::uint32_t>(file.stem().string()))
            continue;
        if (std::ranges::none_of(media, [&](const Medium& medium) {
                return medium.file && medium.file->filename() == file.filename();
            }))
            strangers.push_back(file);
    }
    return strangers;
}

// An empty result means that there is no usable medium. Removing an unreadable file matters
// because Fetch skips a medium whose file exists, so a broken one would otherwise stay for good.
std::string APromoManager::Kept(const Medium& medium) {
    std::error_code error;
    if (!medium.file || !fs::exists(*medium.file, error)) return "";
    if (CanBeRead(*medium.file, medium.extension)) return medium.file->string();
    fs::remove(*medium.file, error);
    return "";
}

Routine APromoManager::Download(std::vector<Record> records) {
    std::error_code error;
    // A download that was stopped may have left its partial file here.
    fs::remove(TempFile(), error);
    co_await NextFrame();
    const std::vector<Medium> media = MediaOf(records);
    std::vector<fs::path> strangers;
    for (const std::string_view extension : {VideoFileExtension, ImageFileExtension}) {
        std::ranges::move(CacheFilesNotIn(media, extension), std::back_inserter(strangers));
        co_await NextFrame();
    }
    for (size_t i = 0; i < records.size(); ++i) {
        while ((mWebRequest && !mWebRequest->IsDone()) || !IsSafeToDownload()) co_await NextFrame();
        co_await Fetch(media[2 * i]);
        co_await Fetch(media[2 * i + 1]);
        // Fetch does not report whether it succeeded. What is on the disk decides, which also
        // covers files from earlier runs.
        records[i]->VideoFileDownloaded = Kept(media[2 * i]);
        records[i]->ImageFileDownloaded = Kept(media[2 * i + 1]);
    }
    for (const fs::path& file : strangers) {
        fs::remove(file, error);
        co_await NextFrame();
    }
    // Makes IsDownloading false, and keeps StopDownloads from stopping a routine that has already
    // ended.
    mDownloadThread = TaskId::None;
}

Routine APromoManager::Fetch(Medium medium) {
    if (!medium.file) co_return;
    while (!IsSafeToDownload() || Device::Network() != Reachability::LocalNetwork) co_await NextFrame();
    std::error_code error;
    if (fs::exists(*medium.file, error)) co_return;
    const HttpOptions options{.file = TempFile(), .timeoutSeconds = kMediumSeconds, .maxBytes = kMediumBytes};
    // The member lets StopDownloads cancel the request, while the local copy keeps the request
    // alive for the lines below even if the member is cleared.
    const std::shared_ptr<HttpRequest> request = mWebRequest = Http::Fetch(medium.url, options);
    co_await request->Done();
    if (!request->Answer().Succeeded()) {
        Log::Warning("A promotion's medium did not download: {}", request->Answer().error);
        // The pause spaces out failures; the medium is then given up for this list, and Download
        // goes on to the next.
        co_await RealSeconds(ErrorWaitTime);
        co_return;
    }
    // The data goes under its final name only after the download has succeeded, so a partial file
    // is not taken for a cached one.
    if (fs::exists(TempFile(), error)) fs::rename(TempFile(), *medium.file, error);
    co_await NextFrame();
}

}  // namespace ember::AFramework::Promo
