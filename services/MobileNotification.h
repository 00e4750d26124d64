#pragma once
// Schedules the one reminder, in the player's language, NotificationHour
// hours after every start of its scene; any earlier reminder is replaced.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "services/NotificationService.h"

class MobileNotification : public engine::Component {
public:
    int NotificationHour = 24;  // a setting

    static constexpr const char* kChannelId = "channel_id";
    // The reminder for the current language (no title or text for others).
    LocalNotification BuildReminder() const;

    static void DeclareFields(engine::Fields<MobileNotification>& f) {
        f.Add("NotificationHour", &MobileNotification::NotificationHour);
    }
    const char* TypeName() const override { return "MobileNotification"; }
    void Start() override;
};
