#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "frame/pending_grant.h"
#include "frame/profile/saved.h"

// What the two fly-ins share: the split of a reward between its icons, and their way to the counter.

namespace ember {

/// `value` in `parts` whole shares that add up to it: the last one carries what the division leaves over.
std::vector<int> SplitEvenly(int value, int parts);

/// Adds `amount` to a saved counter when paid, or when it is dropped unpaid.
template <class T>
PendingGrant Credit(Saved<T> counter, int amount) {
    return PendingGrant([counter, amount] { counter += static_cast<T>(amount); });
}

/// One credit for each of `parts` shares of `value`.
template <class T>
std::vector<PendingGrant> CreditsOf(Saved<T> counter, int value, size_t parts) {
    std::vector<PendingGrant> credits;
    for (const int share : SplitEvenly(value, static_cast<int>(parts)))
        credits.push_back(Credit(counter, share));
    return credits;
}

/// A second's flight on a curve that bends a little aside and upwards, from where the icon is to `target`.
Tween FlyInArc(Ref<Node> icon, Vec2 target);

}  // namespace ember
