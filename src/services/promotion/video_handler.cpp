/*
 * Plays one promotion's video or shows its picture on a given RawImage. Construction sets up the
 * player, its sound and the render target when there is a video; PlayVideo then waits for the
 * player to be prepared, and ShowImage puts the picture in the target's place. The player and the
 * sound live on the image's node and can outlast the handler, so Close has to undo what was
 * attached to them.
 */
#include "services/promotion/video_handler.h"

#include "engine/audio/audio_source.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/graphics/raw_image.h"
#include "platform/video.h"
#include "services/promotion/promo_manager.h"

namespace ember::AFramework::Promo {
namespace {

// Reuses a component that an earlier handler left on the node when it closed without freeing it.
template <class T>
Ref<T> GetOrAdd(Node& node) {
    const Ref<T> own = node.Get<T>();
    return own ? own : node.Add<T>();
}

}  // namespace

VideoHandler::VideoHandler(Ref<RawImage> image, std::shared_ptr<PromoData> record, Callback<> endCallback,
                           std::shared_ptr<const Texture> target)
    : VideoData(std::move(record)), rawImage(image), renderTexture(std::move(target)) {
    if (HasVideo()) PrepareVideo(std::move(endCallback));
    else renderTexture.reset();
    // Comes after PrepareVideo, which may have just made the target. Without a video this clears
    // the image until ShowImage is called.
    rawImage->texture = renderTexture;
}

void VideoHandler::PrepareVideo(Callback<> endCallback) {
    videoPlayer = GetOrAdd<VideoPlayer>(*rawImage->node);
    audioSource = GetOrAdd<AudioSource>(*rawImage->node);
    if (endCallback) {
        // Kept so that Close can take this listener off again.
        endOwner = endCallback.Owner();
        videoPlayer->loopPointReached.Add(std::move(endCallback));
    }
    videoPlayer->url = VideoData->VideoFileDownloaded;
    videoPlayer->Prepare();
    if (renderTexture) return;
    // Falls back to 1 when the text is not a number.
    const int width = ParseNumber<int>(VideoData->width).value_or(1);
    const int height = ParseNumber<int>(VideoData->height).value_or(1);
    renderTexture = Texture::Blank(width, height, BackgroundColor);
}

void VideoHandler::SetVolume(float volume) {
    if (audioSource) audioSource->volume = volume;
}

void VideoHandler::PlayVideo(bool loop) {
    // The routine runs on the manager and gets the player as an argument, using no member, so it
    // does not need this handler to live on.
    if (videoPlayer) APromoManager::I()->Start(PlayWhenPrepared(videoPlayer, loop));
}

Routine VideoHandler::PlayWhenPrepared(Ref<VideoPlayer> player, bool loop) {
    while (player && !player->IsPrepared()) co_await NextFrame();
    // The player can be destroyed by Close during the wait, so it is tested on each frame and once
    // more here.
    if (!player) co_return;
    player->isLooping = loop;
    player->Play();
}

// An image already kept in the record is used whether or not cache is set; cache decides whether a
// newly decoded one is kept. A file that cannot be read leaves the image without a texture.
void VideoHandler::ShowImage(bool cache) {
    if (!HasImage()) return;
    std::shared_ptr<const Texture> image = VideoData->mCacheTexture;
    if (!image) {
        const std::optional<std::string> bytes = TryReadFile(VideoData->ImageFileDownloaded);
        image = bytes ? Texture::Decode(*bytes) : nullptr;
        if (cache) VideoData->mCacheTexture = image;
    }
    rawImage->texture = image;
}

bool VideoHandler::IsPlaying() const { return videoPlayer && videoPlayer->IsPlaying(); }

void VideoHandler::Close(bool freePlayer, bool freeAudio, bool freeRenderTexture) {
    if (videoPlayer) {
        videoPlayer->Stop();
        // A player that is not freed stays on the node, and would otherwise report the next
        // video's end to the old listener as well.
        if (endOwner) videoPlayer->loopPointReached.Remove(endOwner);
        if (freePlayer) videoPlayer->Destroy();
    }
    if (audioSource) {
        audioSource->Stop();
        if (freeAudio) audioSource->Destroy();
    }
    if (freeRenderTexture) {
        // Clears the image only while it shows this target, so a picture set by ShowImage stays.
        // The comparison needs renderTexture, so the reset follows it.
        if (rawImage && rawImage->texture == renderTexture) rawImage->texture = nullptr;
        renderTexture.reset();
    }
    endOwner = nullptr;
    // The record is gone after this, so the owner should drop the handler, as APromoPlayer::Stop
    // does.
    VideoData.reset();
    rawImage = nullptr;
}

}  // namespace ember::AFramework::Promo
