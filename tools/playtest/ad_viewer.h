#pragma once

#include "engine/scene/node.h"

namespace ember::playtest {

/// How ads go: sat out and then closed, closed early, failing to appear, never available, or left on the
/// screen.
enum class Ads { Watch, Close, Fail, None, Leave };

/// The player's finger on the close button of each full-screen ad.
class AdViewer {
public:
    void SetHabit(Ads next);
    /// Tells the ad network of a new launch.
    void Resume() { SetHabit(habit); }
    void BeforeFrame();

private:
    bool IsDoneWatching() const;

    Ads habit = Ads::Watch;
    Ref<Node> ad;
    int framesWatched = 0;
};

}  // namespace ember::playtest
