#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/output/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace ember {

struct DisplayOptions {
    std::string title;
    Vec2 size{1280, 720};
    bool fullscreen = false;
    /// Needs no desktop and shows nothing: for screenshots.
    bool offscreen = false;
    /// Shown by the window manager beside the title.
    std::optional<Bitmap> icon;
};

/// Hands draw lists to SDL, in a window or in memory.
class Display {
public:
    /// Throws a `Fault` that says why there can be no window.
    explicit Display(const DisplayOptions& options);

    Vec2 PixelSize() const;
    /// The size in the units of mouse events, which differ from pixels on a dense screen.
    Vec2 WindowSize() const;
    void SetVerticalSync(bool on);
    /// Between filling the screen and the window that it was before.
    void ToggleFullscreen();

    void Show(const DrawList& list);
    Bitmap Capture(const DrawList& list);

private:
    struct Deleter {
        void operator()(SDL_Window* window) const;
        void operator()(SDL_Renderer* renderer) const;
        void operator()(SDL_Texture* texture) const;
    };
    /// SDL's video system, for as long as it lives.
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    void SetIcon(const Bitmap& icon);
    SDL_Texture* TextureOfSize(TextureId id, int width, int height);
    void Render(const DrawList& list);
    void RenderPass(const DrawList::Pass& pass);
    void RenderBatch(SDL_Texture* texture, const DrawList::Batch& batch);
    void SetFiltering(SDL_Texture* texture, bool isPixelExact);

    Video video;
    std::unique_ptr<SDL_Window, Deleter> window;
    std::unique_ptr<SDL_Renderer, Deleter> renderer;
    std::map<TextureId, std::unique_ptr<SDL_Texture, Deleter>> textures;
    bool verticalSync = false;
    bool software = false;
};

}  // namespace ember
