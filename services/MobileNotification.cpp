/*
 * Builds a reminder from the current language and the device clock, then sends it through the
 * current NotificationService when the component starts. The channel is registered before the
 * first send, which names its id.
 */
#include "services/MobileNotification.h"

#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/text/Localization.h"
#include "sdk/DateTime.h"

REGISTER_COMPONENT(MobileNotification)

LocalNotification MobileNotification::BuildReminder() const {
    LocalNotification n;
    const std::string language = engine::Localization::CurrentLanguage();
    if (language == "English") {
        n.title = "We miss you !";
        n.text = "It is time to fight the Soldiers !";
    } else if (language == "Persian") {
        n.title = "دلمون برات تنگ شده !";
        n.text = "وقتشه که با سربازا بجنگی !";
    }
    n.smallIcon = "icon_small";
    n.largeIcon = "icon_large";
    const engine::LocalDateTime t = engine::Clock::Now();
    // AddSeconds carries into the day and month: 20:00 on 30 April plus 24 hours gives 20:00 on 1
    // May.
    const DateTime fire =
        DateTime{t.year, t.month, t.day, t.hour, t.minute, t.second}.AddSeconds(int64_t{NotificationHour} * 3600);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", fire.year, fire.month, fire.day, fire.hour,
                  fire.minute, fire.second);
    n.fireTime = buf;
    return n;
}

void MobileNotification::Start() {
    NotificationService& service = NotificationService::Current();
    service.CancelAllDisplayedNotifications();
    service.RegisterNotificationChannel({kChannelId, "Notifications Channel", "Reminder notifications", 3});
    const LocalNotification reminder = BuildReminder();
    const int id = service.SendNotification(reminder, kChannelId);
    if (service.CheckScheduledNotificationStatus(id) == NotificationService::Status::Scheduled) {
        // Clearing the schedule drops older reminders and the one just sent, so it is sent again
        // to leave a single one.
        service.CancelAllNotifications();
        service.SendNotification(reminder, kChannelId);
    }
}
