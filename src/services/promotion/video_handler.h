#pragma once

#include <memory>

#include "engine/script.h"
#include "services/promotion/promo_data.h"

namespace ember {

class AudioSource;
class RawImage;
class VideoPlayer;

namespace AFramework::Promo {

/// A promotion's media in a raw image: its video in a render target, or its picture.
class VideoHandler {
public:
    /// What the render target shows, since no picture of the video is drawn into it.
    Color BackgroundColor = Color::Hex(0x000000);
    std::shared_ptr<PromoData> VideoData;

    /// Without a render target, it makes one of the video's size. `endCallback` hears the video end.
    VideoHandler(Ref<RawImage> image, std::shared_ptr<PromoData> record, Callback<> endCallback,
                 std::shared_ptr<const Texture> target);

    bool HasVideo() const { return VideoData && !VideoData->VideoFileDownloaded.empty(); }
    bool HasImage() const { return VideoData && !VideoData->ImageFileDownloaded.empty(); }

    void SetVolume(float volume);
    /// Starts once the video is prepared.
    void PlayVideo(bool loop);
    /// With `cache`, the decoded picture is kept with the promotion for the next time.
    void ShowImage(bool cache);
    bool IsPlaying() const;
    /// Stops, frees what the flags name, and lets go of the promotion and the image.
    void Close(bool freePlayer, bool freeAudio, bool freeRenderTexture);

private:
    static Routine PlayWhenPrepared(Ref<VideoPlayer> player, bool loop);
    void PrepareVideo(Callback<> endCallback);

    Ref<RawImage> rawImage;
    Ref<VideoPlayer> videoPlayer;
    Ref<AudioSource> audioSource;
    const Object* endOwner = nullptr;
    std::shared_ptr<const Texture> renderTexture;
};

}  // namespace AFramework::Promo
}  // namespace ember
