/*
 * Maps a share of the time to a share of the way. Only the forms that start gently are written out
 * as curves; the other two of each family are made from them by mirroring. This relies on the
 * order of `Ease`: from `InSine` on, each family takes three places in a row, for in, out and
 * both.
 */
#include "engine/animation/ease.h"

#include "engine/core/math.h"

namespace ember {
namespace {

constexpr int kFormsPerFamily = 3;

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    // Like `InExpo`, this is not quite 0 at the start, so `Eased` answers the two ends itself.
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

float Back(float t) {
    constexpr float kPull = 1.70158f;  // overshoots by a tenth
    // Negative up to about t = 0.63, which is kPull / (kPull + 1), so the value first moves
    // backwards.
    return t * t * ((kPull + 1) * t - kPull);
}

/// Four arcs of one parabola, each half as wide as the next; the last is cut off at its top.
float Bounce(float t) {
    // The widths 1, 1, 0.5 and 0.25 add up to 2.75, with only half of the widest arc in use. An
    // arc is negative outside its own width, so the maximum picks the right one: t = 0.5 gives
    // 1.375, where the second arc yields 0.234.
    const float fromTop = (1 - t) * 2.75f;
    const auto arc = [=](float middle, float halfWidth) {
        return halfWidth * halfWidth - (fromTop - middle) * (fromTop - middle);
    };
    return std::max({arc(0, 1), arc(1.5f, 0.5f), arc(2.25f, 0.25f), arc(2.625f, 0.125f)});
}

float EasedIn(Ease family, float t) {
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InElastic: return Elastic(t);
        case Ease::InBack: return Back(t);
        case Ease::InBounce: return Bounce(t);
        default: return t;
    }
}

}  // namespace

float Eased(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    // Four places after `InSine` the form is 4 % 3 = 1, the out form, and its family starts three
    // places after `InSine`.
    const int form = (static_cast<int>(ease) - static_cast<int>(Ease::InSine)) % kFormsPerFamily;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0) return EasedIn(family, t);
    if (form == 1) return 1 - EasedIn(family, 1 - t);
    // Each half runs the curve at double speed and half height, the second one mirrored. With
    // `InQuad` as the family, t = 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? EasedIn(family, 2 * t) / 2 : 1 - EasedIn(family, 2 - 2 * t) / 2;
}

}  // namespace ember
