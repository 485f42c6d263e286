/*
 * Draws each number from one advancing 64-bit state, so an added or removed draw shifts the ones
 * after it.
 */
#include "engine/core/random.h"

#include "engine/core/fault.h"

namespace ember {

// SplitMix64.
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

size_t RandomStream::Index(size_t count) {
    if (count == 0) throw Fault("picked from an empty list");
    return Next() % count;
}

// 24 bits fit a float exactly, so the largest result is just below 1 and never rounds up to it.
float RandomStream::Value() { return (Next() >> 40) * 0x1p-24f; }

int RandomStream::Int(int low, int high) {
    // The width is taken in 64 bits because `high - low` can overflow an int.
    return high <= low ? low : low + static_cast<std::int64_t>(Index(std::int64_t{high} - low));
}

}  // namespace ember
