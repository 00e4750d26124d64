/*
 * Turns one server clock reply into the new-day decision. Start sends the request, and OnReply
 * compares the reply's date with the stored login date. The profile is changed before NewDay is
 * posted, so its listeners find the counters already reset.
 */
#include "progression/DailyChecker.h"

#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "data/ProfileManager.h"
#include "data/UserProfile.h"
#include "services/MasterInfo.h"

REGISTER_COMPONENT(DailyChecker)

void DailyChecker::Start() {
    // The reply may come after this component is gone, so the callback checks a Ref first.
    engine::Ref<DailyChecker> self(this);
    auto reply = [self](std::optional<MasterInfoResponse> r) {
        if (self) self->OnReply(r);
    };
    if (serverClock) {
        serverClock(false, reply);
        return;
    }
    MasterInfo* clock = MasterInfo::Instance();
    if (!clock) {
        DebugCustom::LogWarning("[DailyChecker] No server clock: no new-day check");
        return;
    }
    clock->StartGetData(false, reply);
}

void DailyChecker::OnReply(const std::optional<MasterInfoResponse>& reply) {
    if (!reply) return;
    const DateTime& now = reply->data.dateTime;
    // The time of day is dropped so that calendar days are compared. With the 5th at 00:00 stored,
    // a reply on the 6th at 00:10 gives exactly 24 hours and counts as a new day.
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
        // Must run before the received flag is cleared below. Day 8 with its gift received goes
        // back to 1; day 8 not yet received stays at 8.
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
