/*
 * Keeps reminders in memory and hands out at most one per call of DeliverDue, the earliest first.
 */
#include "platform/online/notifications.h"

namespace ember {

void Notifications::Schedule(Notification notification) {
    Notifications& self = Get();
    if (std::ranges::count(self.channels, notification.channel, &NotificationChannel::id) == 0) return;
    notification.id = ++self.lastId;
    self.scheduled.push_back(std::move(notification));
}

void Notifications::DeliverDue() {
    if (scheduled.empty()) return;
    const DateTime now = Calendar::Now();
    const auto next = std::ranges::min_element(scheduled, {}, &Notification::due);
    if (next->due > now) return;

    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the next one is moved on below
    const Notification delivered = *next;
    const std::chrono::hours repeat = next->repeat.value_or(std::chrono::hours(0));
    // Skips the repeats that were missed: 73 hours late with a repeat of 24 gives 73 / 24 + 1 = 4,
    // so due moves 96 hours on, past now.
    if (repeat.count() > 0) next->due += ((now - next->due) / repeat + 1) * repeat;
    else scheduled.erase(next);
    // Raised last, because a listener may schedule or cancel and so invalidate the iterator.
    received.Raise(delivered);
}

}  // namespace ember
