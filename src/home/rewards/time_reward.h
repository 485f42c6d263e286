#pragma once

#include <chrono>

#include "engine/core/calendar.h"
#include "frame/singleton.h"

namespace ember {

class Button;
class Label;

/// A five-minute countdown that no screen shows yet: it starts when enabled and runs on the calendar clock.
/// (`class TimeReward` where the name stands alone, since `GameConfig::TimeReward` is the number of minutes.)
class TimeReward final : public SceneSingleton<class TimeReward> {
public:
    /// What is left of the five minutes; below zero once they are over.
    std::chrono::seconds timeCountDown{0};

    static void Describe(Schema<TimeReward>& schema);

    /// Five minutes from now again.
    void ResetTime();

private:
    void OnEnable() override { ResetTime(); }
    void OnFrame() override { timeCountDown = startTime - Calendar::Now(); }

    DateTime startTime;
};

/// The view of that countdown: a watch-ad button, its label and the button's animation, with no rules.
class TimeRewardUI final : public Component {
public:
    static void Describe(Schema<TimeRewardUI>& schema);

private:
    Ref<Button> watchAdButton;
    Ref<Label> countDownText;
    Ref<Node> buttonAnimator;
};

}  // namespace ember
