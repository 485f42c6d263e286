/*
 * Finds a movie's length by walking the boxes of its file, and lets time pass for that long in
 * place of showing it. `VideoPlayer` adds up real time frame by frame, while `FullScreenMovie`
 * suspends game time and waits in a coroutine until it destroys its own node.
 */
#include "platform/video.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/graphics/shapes.h"
#include "engine/scene/links.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "platform/http.h"

namespace ember {
namespace {

// The bytes 00 00 01 02 give 258. The caller must make sure that `at + count` lies within `bytes`.
std::uint64_t BigEndian(std::string_view bytes, size_t at, int count) {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// The body of the first box of that type among those that make up `level`.
std::optional<std::string_view> FindBox(std::string_view level, std::string_view type) {
    for (size_t at = 0; at + 8 <= level.size();) {
        // A box starts with a 4-byte size, which includes the header, and a 4-byte type. Size 1
        // means that the real size follows in 8 more bytes, and size 0 that the box runs to the
        // end.
        std::uint64_t size = BigEndian(level, at, 4);
        size_t header = 8;
        if (size == 1 && at + 16 <= level.size()) {
            size = BigEndian(level, at + 8, 8);
            header = 16;
        } else if (size == 0) {
            size = level.size() - at;
        }
        // A size below the header's could stall the loop, and one past the end would read outside
        // `level`. Subtracting, rather than adding to `at`, keeps a huge size from overflowing.
        if (size < header || size > level.size() - at) return std::nullopt;
        if (level.substr(at + 4, 4) == type) return level.substr(at + header, size - header);
        at += size;
    }
    return std::nullopt;
}

bool IsWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

}  // namespace

std::optional<double> MovieSeconds(std::string_view bytes) {
    const std::optional<std::string_view> movie = FindBox(bytes, "moov");
    const std::optional<std::string_view> header = movie ? FindBox(*movie, "mvhd") : std::nullopt;
    if (!header || header->empty()) return std::nullopt;
    // Version 1 has 8-byte dates and duration, which moves the tick rate from offset 12 to 20 and
    // the duration from 16 to 24. With 1000 ticks per second, 90500 ticks make 90.5 seconds.
    const bool isLong = header->front() == 1;
    if (header->size() < (isLong ? 32u : 20u)) return std::nullopt;
    const std::uint64_t ticksPerSecond = BigEndian(*header, isLong ? 20 : 12, 4);
    const std::uint64_t ticks = BigEndian(*header, isLong ? 24 : 16, isLong ? 8 : 4);
    if (ticksPerSecond == 0 || ticks == 0) return std::nullopt;
    return static_cast<double>(ticks) / static_cast<double>(ticksPerSecond);
}

void VideoPlayer::Prepare() {
    if (IsPrepared()) return;
    const std::optional<std::string> bytes = TryReadFile(url);
    length = bytes ? MovieSeconds(*bytes) : std::nullopt;
    if (!length) Log::Warning("A movie could not be read: {}", url);
}

void VideoPlayer::Play() {
    Prepare();
    // `OnFrame` reads `*length` unchecked, so playing must never begin without one.
    isPlaying = IsPrepared();
}

void VideoPlayer::Stop() {
    isPlaying = false;
    position = 0;
}

void VideoPlayer::OnFrame() {
    if (!isPlaying) return;
    position += Time::RealDelta();
    if (position < *length) return;
    // With a length of 10, a position of 10.3 wraps to 0.3. The signal comes last, so a listener
    // that calls `Play` is not undone by `Stop`.
    if (isLooping) position = std::fmod(position, *length);
    else Stop();
    loopPointReached.Raise();
}

void FullScreenMovie::Describe(Schema<FullScreenMovie>& schema) {
    schema.Link("screen", &FullScreenMovie::screen).Operation("Touch", &FullScreenMovie::Touch);
}

void FullScreenMovie::Play(const std::string& address, Color background, bool cancelOnTouch) {
    const Ref<FullScreenMovie> movie = Template("FullScreenMovie").Instantiate()->Get<FullScreenMovie>();
    movie->screen->color = background;
    movie->cancelsOnTouch = cancelOnTouch;
    movie->Start(movie->Run(address));
}

bool FullScreenMovie::IsShowing() {
    const Ref<FullScreenMovie> movie = World::Find<FullScreenMovie>();
    return movie && !movie->IsDoomed();
}

void FullScreenMovie::Touch() {
    if (cancelsOnTouch) End();
}

// The address is taken by value because the coroutine outlives the call that started it. Game time
// stands still meanwhile, so the wait counts real seconds. Without a readable length the movie
// ends at once.
Routine FullScreenMovie::Run(std::string address) {
    Time::SetSuspended(true);
    std::optional<double> length;
    if (IsWebAddress(address)) {
        const std::shared_ptr<HttpRequest> request = Http::Fetch(address);
        co_await request->Done();
        length = MovieSeconds(request->Answer().body);
    } else if (const std::optional<std::string> bytes = TryReadFile(address)) {
        length = MovieSeconds(*bytes);
    }
    if (length) co_await RealSeconds(static_cast<float>(*length));
    End();
}

void FullScreenMovie::End() { node->Destroy(); }

}  // namespace ember
