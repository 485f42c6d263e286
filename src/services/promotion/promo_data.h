#pragma once

#include <memory>
#include <string>

namespace ember {

class Texture;

namespace AFramework::Promo {

/// One promotion of another app, as the promotion list gives it, with what its downloads came to.
struct PromoData {
    std::string game_name;
    /// The screen location that it is meant for.
    std::string location;
    /// The saved "max_stage" that the player must have reached.
    int max_stage = 0;
    /// The pixel size of the video, in decimal.
    std::string width;
    std::string height;
    std::string videoUrl;
    std::string imageUrl;
    /// "game:" and a store package id, or "link:" and an address.
    std::string promoUrl;

    /// The cache files, once downloaded; empty for a medium that the promotion lacks or that did not come.
    std::string VideoFileDownloaded;
    std::string ImageFileDownloaded;
    std::shared_ptr<const Texture> mCacheTexture;

    static void Describe(auto& schema) {
        schema.Field("game_name", &PromoData::game_name)
            .Field("location", &PromoData::location)
            .Field("max_stage", &PromoData::max_stage)
            .Field("width", &PromoData::width)
            .Field("height", &PromoData::height)
            .Field("videoUrl", &PromoData::videoUrl)
            .Field("imageUrl", &PromoData::imageUrl)
            .Field("promoUrl", &PromoData::promoUrl);
    }
};

}  // namespace AFramework::Promo
}  // namespace ember
