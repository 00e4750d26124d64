/*
 * Shows the seven-day gift calendar and hands out the gift of the current day. Refresh derives the
 * marks and the collect button from the profile, which holds the day number, the claimed-today
 * flag and the first-week flag. Collected grants the gift, then records the claim and advances the
 * day inside one player-data action, and only afterwards reports the achievement and tells
 * listeners. Day 3 has two items and two marks, and the first-week flag decides which pair is in
 * use.
 */
#include "menus/DailyGift.h"

#include <cstdio>

#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "data/GameData.h"
#include "data/PlayerData.h"
#include "data/PlayerGunData.h"
#include "data/ProfileManager.h"
#include "data/UserProfile.h"
#include "data/Wallet.h"
#include "engine/ui/Button.h"
#include "menus/MainMenu.h"
#include "services/GameServices.h"

REGISTER_COMPONENT(DailyGift)

namespace {
void SetShown(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

std::string DateText(const DateTime& d) {
    // The usual text with a four-digit year takes 19 characters and the terminator, well within
    // the 32; snprintf would cut a longer one.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, d.hour, d.minute, d.second);
    return buf;
}

std::vector<RewardData> EachBooster(int count) {
    return {{RewardType::BoosterHp, count},
            {RewardType::BoosterCoinMagnet, count},
            {RewardType::BoosterCritical, count},
            {RewardType::BoosterDamage, count},
            {RewardType::BoosterSpeed, count}};
}
}  // namespace

void DailyGift::DeclareFields(engine::Fields<DailyGift>& f) {
    f.Add("day1_item", &DailyGift::day1_item)
        .Add("day1_mark", &DailyGift::day1_mark)
        .Add("day2_item", &DailyGift::day2_item)
        .Add("day2_mark", &DailyGift::day2_mark)
        .Add("day3_item1", &DailyGift::day3_item1)
        .Add("day3_item2", &DailyGift::day3_item2)
        .Add("day3_mark1", &DailyGift::day3_mark1)
        .Add("day3_mark2", &DailyGift::day3_mark2)
        .Add("day4_item", &DailyGift::day4_item)
        .Add("day4_mark", &DailyGift::day4_mark)
        .Add("day5_item", &DailyGift::day5_item)
        .Add("day5_mark", &DailyGift::day5_mark)
        .Add("day6_item", &DailyGift::day6_item)
        .Add("day6_mark", &DailyGift::day6_mark)
        .Add("day7_item", &DailyGift::day7_item)
        .Add("day7_mark", &DailyGift::day7_mark)
        .Add("btnCollect", &DailyGift::btnCollect);
}

std::vector<RewardData> DailyGift::Rewards(int day, bool laterWeeks) {
    switch (day) {
        case 1: return {{RewardType::Coin, 5000}};
        case 2: return {{RewardType::Gem, 70}};
        case 3: {
            if (!laterWeeks) return {};  // the gun, given by FirstWeekGun()
            // Later weeks' day 3 comes to seven entries: grenades, coins, then two of each of the
            // five boosters.
            std::vector<RewardData> bundle = {{RewardType::GrenadeF1, 5}, {RewardType::Coin, 5000}};
            for (const RewardData& booster : EachBooster(2)) bundle.push_back(booster);
            return bundle;
        }
        case 4: return {{RewardType::TournamentTicket, 5}};
        case 5: return {{RewardType::GrenadeF1, 20}};
        case 6: return EachBooster(5);
        case 7: return {{RewardType::Gem, 200}, {RewardType::Coin, 50000}};
        default: return {};
    }
}

void DailyGift::FirstWeekGun() {
    // An owned gun turns into its gem value (or levels) there.
    if (GameData::playerGuns) GameData::playerGuns->ReceiveNewGun(StaticValue::GUN_ID_FAMAS);
    PlayerData::Commit("daily gift gun");
}

void DailyGift::Awake() {
    if (btnCollect)
        if (auto* b = btnCollect->GetComponent<engine::Button>()) b->onClick.AddListener([this] { Collected(); });
}

bool DailyGift::LaterWeeks() const {
    UserProfile* profile = ProfileManager::UserProfile();
    // Without a profile the calendar counts as being in its first week.
    return profile && static_cast<bool>(profile->isPassFirstWeek);
}

engine::Ref<engine::GameObject> DailyGift::Item(int day) const {
    switch (day) {
        case 1: return day1_item;
        case 2: return day2_item;
        case 3: return LaterWeeks() ? day3_item2 : day3_item1;
        case 4: return day4_item;
        case 5: return day5_item;
        case 6: return day6_item;
        case 7: return day7_item;
        default: return {};
    }
}

engine::Ref<engine::GameObject> DailyGift::Mark(int day) const {
    switch (day) {
        case 1: return day1_mark;
        case 2: return day2_mark;
        case 3: return LaterWeeks() ? day3_mark2 : day3_mark1;
        case 4: return day4_mark;
        case 5: return day5_mark;
        case 6: return day6_mark;
        case 7: return day7_mark;
        default: return {};
    }
}

void DailyGift::Refresh() {
    UserProfile* profile = ProfileManager::UserProfile();
    // The day number is the next gift to collect, not the last one collected; without a profile it
    // falls back to day 1.
    const int d = profile ? static_cast<int>(profile->getDailyGiftDay) : 1;
    const bool later = LaterWeeks();
    for (int day = 1; day <= kDays; ++day) SetShown(Item(day), true);
    // Item(3) has just shown the variant in use, so the other one is hidden here to leave a single
    // day-3 item.
    SetShown(later ? day3_item1 : day3_item2, false);
    // Every mark is written, so a mark left from the last cycle is cleared.
    for (const auto* mark :
         {&day1_mark, &day2_mark, &day3_mark1, &day3_mark2, &day4_mark, &day5_mark, &day6_mark, &day7_mark})
        SetShown(*mark, false);
    // Days before the current one are marked: at day 4 that is 1, 2 and 3. After the seventh gift
    // the number is 8, and the kDays bound stops the marks at 7.
    for (int day = 1; day < d && day <= kDays; ++day) SetShown(Mark(day), true);
    // Without a profile there is nothing to record a claim in, so the button is hidden too.
    SetShown(btnCollect, profile && !static_cast<bool>(profile->isReceivedDailyGiftToday));
}

void DailyGift::Collected() {
    UserProfile* profile = ProfileManager::UserProfile();
    // One gift a day, however often the button is pressed.
    if (!profile || static_cast<bool>(profile->isReceivedDailyGiftToday)) return;
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfx(StaticValue::SOUND_SFX_GET_REWARD, 0);
    // Read once before the number moves on; the grant, the marks and the achievement test below
    // all mean the day being collected.
    const int d = profile->getDailyGiftDay;
    {
        // The action lasts to the end of this block, so the grant and the profile changes fall
        // inside it while the report and the event come after it has closed.
        PlayerData::Action action("daily gift");
        // Day 3 grants what its shown item offers.
        const bool later = (day3_item1 || day3_item2) ? day3_item2 && day3_item2->activeSelf() : LaterWeeks();
        if (d == 3 && !later) {
            FirstWeekGun();
            SetShown(day3_mark1, true);
        } else if (const std::vector<RewardData> rewards = Rewards(d, later); !rewards.empty()) {
            // Rewards() holds the gifts in granting order; a day outside 1 to 7 gives an empty
            // list and skips both the grant and the mark.
            Wallet::Grant(rewards, "daily gift");
            // Day 3 can only be the later variant here, so its mark is named directly instead of
            // asking the profile again through Mark().
            SetShown(d == 3 ? day3_mark2 : Mark(d), true);
        }
        // This flag is what turns away a second press and what Refresh reads to hide the button.
        profile->isReceivedDailyGiftToday.Set(true);
        // Collecting day 3 stores 4. No wrap to day 1 happens here, so 8 is stored after the last
        // day.
        profile->getDailyGiftDay.Set(d + 1);
        profile->dateGetGift.Set(MainMenu::dailyGiftDate);
        PlayerData::Commit("daily gift");
    }
    // Tests the day just collected, so it fires on the seventh gift.
    if (d == kDays) GameServices::ReportProgress(kAchievement, 100, [](bool) {});
    DebugCustom::Log("Save Date Get Gift " + DateText(MainMenu::dailyGiftDate) + " --- Day: " + std::to_string(d + 1));
    EventDispatcher::Instance()->PostEvent(EventID::ClaimDailyGift, this);
    // Hidden directly; the marks were already set above, so no full Refresh is needed.
    SetShown(btnCollect, false);
}
