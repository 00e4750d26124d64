#pragma once
// The local notifications service as the reminder uses it. The desktop form
// (DesktopNotificationService) keeps the scheduled notifications in the
// player's data folder; it shows nothing while the game is closed.
#include <string>
#include <vector>

struct NotificationChannel {
    std::string id, name, description;
    int importance = 3;  // default, on the service's scale
};

struct LocalNotification {
    std::string title, text, smallIcon, largeIcon;
    std::string fireTime;  // "YYYY-MM-DDTHH:MM:SS", the device's local time
    std::string channelId;
    int id = 0;
};

class NotificationService {
public:
    enum class Status { Unknown, Scheduled, Delivered };
    virtual ~NotificationService() = default;
    virtual void CancelAllDisplayedNotifications() = 0;
    virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
    virtual int SendNotification(const LocalNotification& notification, const std::string& channelId) = 0;
    virtual Status CheckScheduledNotificationStatus(int id) const = 0;
    virtual void CancelAllNotifications() = 0;
    virtual std::vector<LocalNotification> Scheduled() const = 0;

    // The desktop form unless a test installs its own (none: back to it).
    static NotificationService& Current();
    static void Install(NotificationService* service);
};
