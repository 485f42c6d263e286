#pragma once

namespace ember {

/// How a motion spends its time. In starts gently, Out ends gently; each family has the three in this order.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The share of the way that is done after the share `t` of the time: exactly 0 up to t = 0 and exactly 1
/// from t = 1. In between, Back and Elastic overshoot.
float Eased(Ease ease, float t);

}  // namespace ember
