#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/ease.h"

namespace ember {

/// The course of one channel through an animation. Times are shares of the animation's length.
class KeyCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// How it is reached from the key before; without one, on a smooth curve that never overshoots.
        std::optional<Ease> ease;
        /// In place of a value, for the channel that switches a slot's picture.
        std::string look;
    };

    /// `keys` are in order, and at least one. A cycle goes on from its last key to its first.
    KeyCurve(std::vector<Key> ordered, bool isCycle);

    float ValueAt(float time) const;
    const std::string& LookAt(float time) const { return keys[KeyBefore(time)].look; }

    /// The same course, later by a share of the length.
    KeyCurve Delayed(float share) const;

private:
    size_t KeyBefore(float time) const;
    float SlopeAt(size_t key) const;

    std::vector<Key> keys;
    bool wraps;
    float delay = 0;
};

}  // namespace ember
