#include "progression/DailyChecker.h"

#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "data/ProfileManager.h"
#include "data/UserProfile.h"

REGISTER_COMPONENT(DailyChecker)

void DailyChecker::Start() {
    if (!serverClock) {
        DebugCustom::LogWarning("[DailyChecker] No server clock: no new-day check");
        return;
    }
    engine::Ref<DailyChecker> self(this);
    serverClock(false, [self](std::optional<MasterInfoResponse> reply) {
        if (self) self->OnReply(reply);
    });
}

void DailyChecker::OnReply(const std::optional<MasterInfoResponse>& reply) {
    if (!reply) return;
    const DateTime& now = reply->data.dateTime;
    const DateTime today{now.year, now.month, now.day, 0, 0, 0};
    EventDispatcher* bus = EventDispatcher::Instance();
    ::UserProfile* profile = ProfileManager::UserProfile();
    if (!profile) {
        DebugCustom::LogError("[DailyChecker] No profile: no new-day check");
        return;
    }
    const DateTime last = profile->dateLastLogin;
    const double hours = static_cast<double>(DateTime::SecondsBetween(last, today)) / 3600.0;
    if (hours >= 24.0) {
        profile->countViewAdsFreeCoin.Set(0);
        profile->countShareFacebook.Set(0);
        profile->countPlayTournament.Set(0);
        profile->countRewardInterstitialAds.Set(0);
        profile->dateLastLogin.Set(today);
        if (GameData::playerResources) GameData::playerResources->ResetTicketNewday();
        if (int(profile->getDailyGiftDay) > 7 && bool(profile->isReceivedDailyGiftToday)) {
            profile->getDailyGiftDay.Set(1);
            if (!bool(profile->isPassFirstWeek)) profile->isPassFirstWeek.Set(true);
        }
        profile->isReceivedDailyGiftToday.Set(false);
        bus->PostEvent(EventID::NewDay, this, today);
    }
    bus->PostEvent(EventID::CheckTimeNewDayDone, this);
    if (reply->code != 0) bus->PostEvent(EventID::NewVersionAvailable, this);
}
