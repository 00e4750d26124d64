#pragma once
// Scheduled reminders kept in "notifications.json" in the player's data
// folder, so that they hold across starts. Nothing is delivered while the
// game is closed.
#include <filesystem>

#include "services/NotificationService.h"

class DesktopNotificationService final : public NotificationService {
public:
    static constexpr const char* kFileName = "notifications.json";
    void CancelAllDisplayedNotifications() override {}  // nothing is ever displayed here
    void RegisterNotificationChannel(const NotificationChannel& channel) override;
    int SendNotification(const LocalNotification& notification, const std::string& channelId) override;
    Status CheckScheduledNotificationStatus(int id) const override;
    void CancelAllNotifications() override;
    std::vector<LocalNotification> Scheduled() const override;

private:
    static std::filesystem::path Path();
    static void Write(const std::vector<LocalNotification>& list);
};
