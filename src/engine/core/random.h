#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/current.h"
#include "engine/core/math.h"

namespace ember {

/// A stream of random numbers that is the same for the same seed, with any standard library.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : state(seed) {}

    /// In [0, 1).
    float Value();
    /// In [low, high).
    float Range(float low, float high) { return Lerp(low, high, Value()); }
    /// In [low, high); `low` when the range is empty.
    int Int(int low, int high);
    bool Chance(float probability) { return Value() < probability; }

    /// Any element of a list that is not empty.
    template <class List>
    auto Pick(const List& list) {
        return *std::next(std::begin(list), Index(std::size(list)));
    }

    template <class List>
    void Shuffle(List& list) {
        for (size_t left = std::size(list); left > 1; --left) std::swap(list[left - 1], list[Index(left)]);
    }

private:
    std::uint64_t Next();
    size_t Index(size_t count);

    std::uint64_t state;
};

/// The two streams of a launch.
struct Randomness : Current<Randomness> {
    explicit Randomness(std::uint64_t seed) : rules(seed), decor(~seed) {}

    RandomStream rules;
    RandomStream decor;
};

/// For everything that can change how the game goes.
inline RandomStream& Random() { return Randomness::Get().rules; }
/// For effects that only decorate, so that adding one never changes a run.
inline RandomStream& DecorRandom() { return Randomness::Get().decor; }

}  // namespace ember
