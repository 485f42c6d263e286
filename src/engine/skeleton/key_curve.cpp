/*
 * Works out a channel's value at a given time: it finds the key before that time and blends
 * towards the next one, by that key's ease or else by a cubic whose slopes come from the
 * neighbouring keys.
 */
#include "engine/skeleton/key_curve.h"

#include "engine/core/math.h"

namespace ember {

// A cycle's keys are laid out three times over, so that the seam needs no care later.
KeyCurve::KeyCurve(std::vector<Key> ordered, bool isCycle) : wraps(isCycle) {
    if (!isCycle || ordered.size() == 1) {
        keys = std::move(ordered);
        return;
    }
    // Keys at 0.25 and 0.75 become -0.75, -0.25, 0.25, 0.75, 1.25 and 1.75, so a wrapped time has
    // keys on both sides.
    for (const float pass : {-1, 0, 1}) {
        for (Key key : ordered) {
            key.time += pass;
            keys.push_back(std::move(key));
        }
    }
}

KeyCurve KeyCurve::Delayed(float share) const {
    KeyCurve later = *this;
    later.delay += share;
    return later;
}

size_t KeyCurve::KeyBefore(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // A time before the first key gives index 0; of several keys at one time, the last counts.
    return std::max<ptrdiff_t>(next - keys.begin() - 1, 0);
}

// The harmonic mean of the slopes on either side keeps the curve between its keys.
float KeyCurve::SlopeAt(size_t key) const {
    if (key == 0 || key + 1 == keys.size()) return 0;
    const auto slope = [](const Key& a, const Key& b) {
        return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0;
    };
    const float before = slope(keys[key - 1], keys[key]);
    const float after = slope(keys[key], keys[key + 1]);
    // Slopes of 1 and 3 give 1.5. Opposite signs or a flat side give 0, which keeps a peak at its
    // key.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float KeyCurve::ValueAt(float time) const {
    time -= delay;
    if (wraps) time -= std::floor(time);
    const size_t index = KeyBefore(time);
    const Key& from = keys[index];
    if (index + 1 == keys.size() || time <= from.time) return from.value;
    const Key& to = keys[index + 1];
    const float span = to.time - from.time;
    // The span is above zero here, as `to` lies later than `time` and `from` earlier.
    const float t = (time - from.time) / span;
    if (to.ease) return Lerp(from.value, to.value, Eased(*to.ease, t));
    return Lerp(from.value, to.value, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * (SlopeAt(index) * (1 - t) - SlopeAt(index + 1) * t);
}

}  // namespace ember
