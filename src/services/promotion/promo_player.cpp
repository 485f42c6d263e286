/*
 * Drives one promotion view on a screen. Play asks the manager for a VideoHandler for the view's
 * location, then shows the video if there is one and otherwise the picture; Stop closes and drops
 * that handler. The handler is the view's whole state of showing: while it is null, clicks and the
 * end of a video are ignored. With autoPlay, enabling and disabling the node drive Play and Stop.
 */
#include "services/promotion/promo_player.h"

#include "engine/graphics/raw_image.h"
#include "engine/ui/control.h"
#include "platform/browser.h"
#include "services/promotion/promo_manager.h"

namespace ember::AFramework::Promo {
namespace {

constexpr std::string_view kGame = "game:";
constexpr std::string_view kLink = "link:";

}  // namespace

void APromoPlayer::Describe(Schema<APromoPlayer>& schema) {
    schema.Field("location", &APromoPlayer::location)
        .Field("sound", &APromoPlayer::sound)
        .Field("loop", &APromoPlayer::loop)
        .Field("autoPlay", &APromoPlayer::autoPlay)
        .Field("freeWhenClose", &APromoPlayer::freeWhenClose)
        .Field("cacheRenderTextureSize", &APromoPlayer::cacheRenderTextureSize)
        .Operation("Play", &APromoPlayer::Play)
        .Operation("Stop", &APromoPlayer::Stop)
        .Operation("OnClicked", &APromoPlayer::OnClicked);
}

void APromoPlayer::OnCreate() {
    button = node->Get<Button>();
    button->onClick.Add({this, &APromoPlayer::OnClicked});
    rawImage = node->Get<RawImage>();
    // Show uses both the image and the button, so they are looked up first.
    Show(false);
}

void APromoPlayer::OnEnable() {
    if (autoPlay) Play();
}

void APromoPlayer::OnDisable() {
    if (autoPlay) Stop();
}

// Image and button change together, so a hidden view cannot be tapped.
void APromoPlayer::Show(bool shown) {
    rawImage->SetEnabled(shown);
    button->SetInteractable(shown);
}

void APromoPlayer::Play() {
    // Hides first, so the view stays hidden if there is no handler, or if its record has neither
    // medium.
    Show(false);
    const Vec2 size = cacheRenderTextureSize;
    // Made on the first Play and used again until Stop frees it. Both sides must be above 0;
    // otherwise the handler makes a target of the video's own size.
    if (!cachedRenderTexture && size.x > 0 && size.y > 0)
        cachedRenderTexture = Texture::Blank(std::lround(size.x), std::lround(size.y), Color::Hex(0x000000));
    // A looping video gets an empty callback, so reaching its end does not swap in the picture.
    handler = APromoManager::I()->PlayVideo(
        rawImage, location, loop ? Callback<>() : Callback<>(this, &APromoPlayer::OnPlayFinished),
        cachedRenderTexture);
    if (!handler) return;
    handler->SetVolume(sound ? 1 : 0);
    if (handler->HasVideo()) {
        Show(true);
        handler->PlayVideo(loop);
    } else if (handler->HasImage()) {
        Show(true);
        handler->ShowImage(false);
    }
}

void APromoPlayer::Stop() {
    Show(false);
    if (!handler) return;
    handler->Close(freeWhenClose, freeWhenClose, freeWhenClose);
    // The view and the handler each hold the render target, so both must let go before its memory
    // can be freed.
    if (freeWhenClose) cachedRenderTexture.reset();
    handler.reset();
}

// Moves from the finished video to the picture of the same promotion; the handler stays, so a tap
// still opens the same target.
void APromoPlayer::OnPlayFinished() {
    if (!handler || !handler->HasImage()) return;
    Show(true);
    handler->ShowImage(false);
}

void APromoPlayer::OnClicked() {
    if (!handler) return;
    const std::string& target = handler->VideoData->promoUrl;
    if (target.starts_with(kGame))
        Browser::Open(fmt::format("market://details?id={}", target.substr(kGame.size())));
    else if (target.starts_with(kLink)) Browser::Open(target.substr(kLink.size()));
}

}  // namespace ember::AFramework::Promo
