#include "engine/graphics/output/display.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/core/fault.h"
#include "engine/graphics/output/small_triangles.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the OpenGL driver loaded to the end. What its globals hold would otherwise be reported as leaked.
extern "C" int dlclose(void*) noexcept { return 0; }
#endif

namespace ember {
namespace {

// Opaque colour replaces what lies below it, and blending it would only cost time.
SDL_BlendMode BlendModeOf(const std::vector<DrawList::Vertex>& vertices) {
    const bool isOpaque =
        std::ranges::all_of(vertices, [](const auto& vertex) { return vertex.color.a == 255; });
    return isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// SDL's software renderer multiplies a triangle's area, counted in quarter pixels and doubled, by the texel
// places of its corners in 32 bits. A triangle that is large on the screen and far into its texture overflows
// that and reads outside the texture, so such triangles are cut to a size that keeps half of the range spare.
float SafeTriangleArea(SDL_Texture* texture) {
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    return float(1 << 30) / (8.0f * std::max({width, height, 1}));
}

}  // namespace

Display::Video::Video(bool offscreen) {
    // Left to itself SDL would fall back on a driver that shows nothing, and the game would run unseen.
    const char* desktop = SDL_getenv("DISPLAY") ? "x11" : SDL_getenv("WAYLAND_DISPLAY") ? "wayland" : nullptr;
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen,dummy", SDL_HINT_OVERRIDE);
    else if (desktop) SDL_SetHint(SDL_HINT_VIDEODRIVER, desktop);
    else if (!SDL_getenv("SDL_VIDEODRIVER")) throw Fault("cannot open a window: there is no display");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Fault("cannot open a window: {}", SDL_GetError());
}

Display::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

void Display::Deleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

void Display::Deleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }

void Display::Deleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

Display::Display(const DisplayOptions& options) : video(options.offscreen) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const auto open = [&](Uint32 extra) {
        return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                options.size.x, options.size.y, flags | extra);
    };
    // Asking for OpenGL at once spares the renderer from opening the window a second time.
    window.reset(open(SDL_WINDOW_OPENGL));
    if (!window) window.reset(open(0));
    if (window) renderer.reset(SDL_CreateRenderer(window.get(), -1, 0));
    if (!renderer) throw Fault("cannot open a window: {}", SDL_GetError());
    software = IsSoftware(renderer.get());
    if (options.icon) SetIcon(*options.icon);
}

void Display::SetIcon(const Bitmap& icon) {
    Bitmap pixels = icon;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.pixels.data(), pixels.width, pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

Vec2 Display::PixelSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    return Vec2(width, height);
}

Vec2 Display::WindowSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return Vec2(width, height);
}

void Display::SetVerticalSync(bool on) {
    if (std::exchange(verticalSync, on) != on) SDL_RenderSetVSync(renderer.get(), on);
}

void Display::ToggleFullscreen() {
    const bool filling = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window.get(), filling ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Display::Show(const DrawList& list) {
    Render(list);
    SDL_RenderPresent(renderer.get());
}

Bitmap Display::Capture(const DrawList& list) {
    Render(list);
    Bitmap bitmap(PixelSize().x, PixelSize().y);
    SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                         bitmap.width * sizeof(Pixel));
    for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

SDL_Texture* Display::TextureOfSize(TextureId id, int width, int height) {
    auto& texture = textures[id];
    int oldWidth = 0, oldHeight = 0;
    if (texture) SDL_QueryTexture(texture.get(), nullptr, nullptr, &oldWidth, &oldHeight);
    if (oldWidth != width || oldHeight != height) {
        const int access = id < 0 ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
        texture.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, access, width, height));
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    }
    return texture.get();
}

void Display::Render(const DrawList& list) {
    for (const auto& [page, side, x, y, bitmap] : list.uploads) {
        const SDL_Rect place{x, y, bitmap.width, bitmap.height};
        SDL_UpdateTexture(TextureOfSize(page, side, side), &place, bitmap.pixels.data(),
                          bitmap.width * sizeof(Pixel));
    }
    std::erase_if(textures, [&](const auto& texture) {
        return texture.first < 0 &&
               std::ranges::count(list.passes, texture.first, &DrawList::Pass::target) == 0;
    });
    for (const DrawList::Pass& pass : list.passes) RenderPass(pass);
}

void Display::RenderPass(const DrawList::Pass& pass) {
    static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));
    SDL_SetRenderTarget(renderer.get(),
                        pass.target < 0 ? TextureOfSize(pass.target, pass.size.x, pass.size.y) : nullptr);
    const Pixel background = Pixel::From(pass.background);
    SDL_SetRenderDrawColor(renderer.get(), background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer.get());
    for (const DrawList::Batch& batch : pass.batches) {
        SDL_Texture* texture = batch.texture == kUntextured ? nullptr : textures[batch.texture].get();
        if (software && texture) RenderBatch(texture, WithSmallTriangles(batch, SafeTriangleArea(texture)));
        else RenderBatch(texture, batch);
    }
}

// SDL changes a texture's filtering at once, for the triangles that it has queued too, so those go first.
void Display::SetFiltering(SDL_Texture* texture, bool isPixelExact) {
    const SDL_ScaleMode filtering = isPixelExact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode current;
    if (SDL_GetTextureScaleMode(texture, &current) == 0 && current == filtering) return;
    SDL_RenderFlush(renderer.get());
    SDL_SetTextureScaleMode(texture, filtering);
}

void Display::RenderBatch(SDL_Texture* texture, const DrawList::Batch& batch) {
    if (!texture) SDL_SetRenderDrawBlendMode(renderer.get(), BlendModeOf(batch.vertices));
    else SetFiltering(texture, batch.isPixelExact);
    SDL_RenderGeometry(renderer.get(), texture, reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()),
                       batch.vertices.size(), batch.indices.data(), batch.indices.size());
}

}  // namespace ember
