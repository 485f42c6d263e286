#pragma once

#include "services/promotion/video_handler.h"

namespace ember {

class Button;

namespace AFramework::Promo {

/// A view on a screen that shows a promotion for its location, and opens the promoted app's store page, or
/// its link, when tapped. Its node has a `RawImage` and a `Button`. It stays hidden, and cannot be tapped,
/// while there is nothing to show.
class APromoPlayer : public Component {
public:
    std::string location;
    bool sound = false;
    bool loop = false;
    /// Plays while enabled.
    bool autoPlay = false;
    /// Lets go of the player, its sound and its render target when it stops.
    bool freeWhenClose = true;
    /// The pixels of a render target of its own; without one, each video gets one of its own size.
    Vec2 cacheRenderTextureSize;

    static void Describe(Schema<APromoPlayer>& schema);

    virtual void Play();
    virtual void Stop();
    /// At the end of a video that does not loop: its promotion's picture follows, if it has one.
    virtual void OnPlayFinished();
    virtual void OnClicked();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(bool shown);

    std::unique_ptr<VideoHandler> handler;
    Ref<RawImage> rawImage;
    Ref<Button> button;
    std::shared_ptr<const Texture> cachedRenderTexture;
};

}  // namespace AFramework::Promo
}  // namespace ember
