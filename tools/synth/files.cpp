/*
 * Connects the synth to the disk. Recipe files are all parsed before they are read as recipes,
 * since they share instruments, and a WAV is put together in memory and then written in one go.
 */
#include "synth/files.h"

#include <cmath>
#include <fstream>

#include "engine/core/fault.h"
#include "engine/core/files.h"

namespace ember::synth {

std::map<std::string, Recipe> ReadRecipeFiles(const std::vector<std::filesystem::path>& paths) {
    std::vector<Data> files;
    files.reserve(paths.size());
    for (const std::filesystem::path& path : paths)
        files.push_back(Data::Parse(ReadFile(path), path.string()));
    return ReadRecipes(files);
}

void WriteWav(const std::filesystem::path& path, const Samples& samples) {
    constexpr int kSampleBytes = 2;
    const size_t dataBytes = samples.size() * kSampleBytes;
    std::string bytes;
    // Writes the lowest byte first, as WAV requires: 32000 in four bytes is 00 7D 00 00. A
    // negative sample keeps its two's complement form in the low bytes.
    const auto put = [&bytes](size_t value, int count) {
        for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>(value >> 8 * i));
    };
    bytes += "RIFF";
    // Counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and 8 of the data
    // header, then the samples.
    put(36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    put(16, 4);  // the size of this chunk
    put(1, 2);   // uncompressed
    put(1, 2);   // channels
    put(kSampleRate, 4);
    put(std::size_t{kSampleRate} * kSampleBytes, 4);
    put(kSampleBytes, 2);
    put(std::size_t{kSampleBytes} * 8, 2);
    bytes += "data";
    put(dataBytes, 4);
    // Expects samples within -1..1; a larger one would lose its high bits and wrap round.
    for (const float sample : samples) put(std::lround(sample * 32767), kSampleBytes);

    std::ofstream file(path, std::ios::binary);
    // The flush brings a write error to light here, while it can still be reported.
    if (!(file << bytes << std::flush)) throw Fault("cannot write {}", path.string());
}

}  // namespace ember::synth
