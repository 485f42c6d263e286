/*
 * Looks up a sound by name, works out its length from the WAV header and hands out small handles
 * to the cached facts. A missing or broken file surfaces as a Fault from Named, which Decode
 * passes on as a failure of its data.
 */
#include "engine/audio/sound.h"

#include <cstdint>
#include <fstream>

#include "engine/data/assets.h"

namespace ember {
namespace {

std::string ReadTag(std::istream& file) {
    std::string tag(4, '\0');
    file.read(tag.data(), tag.size());
    return tag;
}

std::uint32_t ReadNumber(std::istream& file) {
    std::uint32_t number = 0;
    // Lowest byte first: 0x10 0x27 0 0 gives 10000. After a failed read the number is meaningless,
    // so the stream must be tested.
    for (int shift = 0; shift < 32; shift += 8) number |= static_cast<std::uint32_t>(file.get()) << shift;
    return number;
}

/// From the header alone, so that a run without a speaker reads no samples. 0 for what is not a whole WAV.
double LengthOfWav(const std::filesystem::path& path) {
    constexpr int kByteRateOffset = 8;
    std::ifstream file(path, std::ios::binary);
    if (ReadTag(file) != "RIFF" || !ReadNumber(file) || ReadTag(file) != "WAVE") return 0;
    for (double bytesPerSecond = 0;;) {
        const std::string tag = ReadTag(file);
        const std::uint32_t size = ReadNumber(file);
        const std::streamoff end = file.tellg() + std::streamoff(size);
        if (!file || end > std::streamoff(std::filesystem::file_size(path))) return 0;
        // 96000 bytes at 64000 per second last 1.5 s. The rate must have come first, in the "fmt "
        // chunk.
        if (tag == "data") return bytesPerSecond > 0 ? size / bytesPerSecond : 0;
        if (tag == "fmt ") bytesPerSecond = ReadNumber(file.ignore(kByteRateOffset));
        // Chunks are padded to an even size: after one of 5 bytes the next begins 6 bytes on.
        file.seekg(end + size % 2);
    }
}

}  // namespace

Sound Sound::Named(const std::string& name) {
    Sound sound;
    sound.facts = &Assets::Cached<Facts>(name, [&] {
        const auto file = Assets::Find("sounds/" + name + ".wav");
        if (!file) throw Fault("there is no sound '{}'", name);
        const double length = LengthOfWav(*file);
        // A length of 0 must not get through, since Audio divides by it to wrap a loop.
        if (length == 0) throw Fault("the sound '{}' is not a whole WAV file", name);
        return Facts{name, *file, length};
    });
    return sound;
}

const Sound::Facts& Sound::Known() const {
    if (!facts) throw Fault("a sound was used that is not set");
    return *facts;
}

void Decode(const Data& data, Sound& sound) {
    sound = {};
    if (!data) return;
    const std::string& name = data.Text();
    try {
        sound = Sound::Named(name);
    } catch (const Fault& fault) {
        data.Fail("{}", fault.what());
    }
}

}  // namespace ember
