#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/calendar.h"
#include "engine/core/callback.h"
#include "engine/core/color.h"

namespace ember {

/// Always of the default importance, and without badge, lights or vibration.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notification {
    std::string title;
    std::string text;
    std::string channel;
    std::string largeIcon;
    std::optional<Color> color;
    DateTime due;
    std::optional<std::chrono::hours> repeat;
    /// Given by `Schedule`.
    int id = 0;
};

/// Reminders by the device's clock. A closed desktop game cannot be woken, so they last for one launch.
class Notifications : public Current<Notifications> {
public:
    Signal<const Notification&> received;
    /// The one that the player opened the app from; only tests set it.
    std::optional<Notification> openedFrom;

    static void RegisterChannel(NotificationChannel channel) { Get().channels.push_back(std::move(channel)); }
    /// One on a channel that was never registered is dropped.
    static void Schedule(Notification notification);
    static void CancelAll() { Get().scheduled.clear(); }
    static const std::vector<Notification>& Scheduled() { return Get().scheduled; }

    void DeliverDue();

private:
    std::vector<NotificationChannel> channels;
    std::vector<Notification> scheduled;
    int lastId = 0;
};

}  // namespace ember
