/*
 * Sets up the message channel and leaves one repeating reminder behind at each start of the
 * component. OnStart first clears what was pending, then registers the channel, then schedules, so
 * the new reminder has a channel to name and replaces the old one instead of joining it. Both push
 * methods build their notification through Reminder, which turns a delay into a due time.
 */
#include "services/popups/mobile_notification_manager.h"

#include "platform/online/notifications.h"

namespace ember {
namespace {

constexpr const char* kChannel = "message_channel_id";

// The due time is fixed when this runs: called at 09:00 with 720 minutes, it gives 21:00 the same
// day.
Notification Reminder(std::string title, std::string text, int minutes) {
    return {.title = std::move(title),
            .text = std::move(text),
            .channel = kChannel,
            .largeIcon = "icon_1",
            .due = Calendar::Now() + std::chrono::minutes(minutes)};
}

void LogReceived(const Notification& received) {
    Log::Info("Notification received : {}\n Title: {}\n Body: {}\n Channel: {}", received.id, received.title,
              received.text, received.channel);
}

}  // namespace

void MobileNotificationManager::Describe(Schema<MobileNotificationManager>& schema) {
    schema.Field("titleArray", &MobileNotificationManager::titleArray);
}

void MobileNotificationManager::OnStart() {
    Notifications::CancelAll();
    Notifications::RegisterChannel({kChannel, "messagechannel name", "Generic notifications"});
    // First due after 720 minutes, which is 12 hours, then every 24 hours, with a title picked
    // afresh at each start.
    PushNotification_Span(DecorRandom().Pick(titleArray), "Play Game Now", 720, 24);
    if (Notifications::Get().openedFrom) Log::Info("App was opened with notification!");
    Notifications::Get().received.Add({this, LogReceived});
}

void MobileNotificationManager::PushNotification_Span(std::string title, std::string text, int minutes,
                                                      int repeatHours) {
    Notification reminder = Reminder(std::move(title), std::move(text), minutes);
    reminder.color = Color::Hex(0x00ff00);
    reminder.repeat = std::chrono::hours(repeatHours);
    Notifications::Schedule(std::move(reminder));
}

void MobileNotificationManager::PushNotification(std::string title, std::string text, int minutes) {
    Notifications::Schedule(Reminder(std::move(title), std::move(text), minutes));
}

}  // namespace ember
