/*
 * Turns a counting rule into bus listeners and decides, notice by notice, what counts. Listen
 * hands each event of the rule to Register, which lets the filter pick the payload type and the
 * matching Passes function. When a notice arrives, the listener checks that the owner still lives,
 * then the filter, and only then runs onCount. No state is kept here: mode, stage and gun table
 * are read from GameData at that moment, so a rule follows changes made after it was registered.
 */
#include "progression/NoticeCounter.h"

#include <utility>

#include "battle/UnitDieData.h"
#include "battle/WeaponType.h"
#include "core/EventDispatcher.h"
#include "data/BoosterType.h"
#include "data/GameData.h"

namespace {

bool IsCampaign() { return GameData::mode == GameMode::Campaign; }

// Without a current stage this is false for every difficulty, so Hard and Crazy rules count
// nothing.
bool IsDifficulty(Difficulty d) { return GameData::currentStage && GameData::currentStage->difficulty == d; }

void Register(engine::Component* owner, EventID id, const CountRule& rule, std::function<bool()> alive,
              std::function<void()> onCount) {
    EventDispatcher* bus = EventDispatcher::Instance();
    engine::Ref<engine::Component> self(owner);
    // The owner's handle is tested before alive runs, so an alive that uses the owner is not
    // called once the owner is gone. An empty alive means no extra condition.
    auto live = [self, alive = std::move(alive)] { return self && (!alive || alive()); };
    const CountFilter filter = rule.filter;
    const int param = rule.param;
    // The filter alone decides the payload type, so both events of one rule are heard with the
    // same type. A new filter that reads a payload needs its own case here, or it lands in the
    // default and PassesPlain refuses it.
    switch (filter) {
        case CountFilter::ByGun:
            bus->RegisterListener<UnitDieData>(
                id,
                [live, onCount, filter, param](engine::Component*, UnitDieData& kill) {
                    if (live() && NoticeCounter::PassesKill(filter, param, kill)) onCount();
                },
                owner);
            break;
        case CountFilter::PayloadAboveTwo:
            bus->RegisterListener<int>(
                id,
                [live, onCount, filter](engine::Component*, int& n) {
                    if (live() && NoticeCounter::PassesInt(filter, n)) onCount();
                },
                owner);
            break;
        case CountFilter::WonCampaign:
        case CountFilter::WonCampaignHard:
        case CountFilter::WonCampaignCrazy:
            bus->RegisterListener<bool>(
                id,
                [live, onCount, filter](engine::Component*, bool& won) {
                    if (live() && NoticeCounter::PassesWon(filter, won)) onCount();
                },
                owner);
            break;
        case CountFilter::BoosterIs:
            bus->RegisterListener<BoosterType>(
                id,
                [live, onCount, filter, param](engine::Component*, BoosterType& b) {
                    if (live() && NoticeCounter::PassesBooster(filter, param, b)) onCount();
                },
                owner);
            break;
        default:
            bus->RegisterListener(
                id,
                [live, onCount, filter](engine::Component*) {
                    if (live() && NoticeCounter::PassesPlain(filter)) onCount();
                },
                owner);
            break;
    }
}

}  // namespace

void NoticeCounter::Listen(engine::Component* owner, const CountRule& rule, std::function<bool()> alive,
                           std::function<void()> onCount) {
    // None marks an unused slot. Both events lead to the same onCount, so they add to one count.
    if (rule.notice != EventID::None) Register(owner, rule.notice, rule, alive, onCount);
    if (rule.secondNotice != EventID::None) Register(owner, rule.secondNotice, rule, alive, onCount);
}

// Also the fallback of the other Passes functions. Filters that need a payload get false here, as
// there is nothing to compare.
bool NoticeCounter::PassesPlain(CountFilter filter) {
    switch (filter) {
        case CountFilter::Always: return true;
        case CountFilter::Campaign: return IsCampaign();
        case CountFilter::CampaignHard: return IsCampaign() && IsDifficulty(Difficulty::Hard);
        case CountFilter::CampaignCrazy: return IsCampaign() && IsDifficulty(Difficulty::Crazy);
        default: return false;
    }
}

bool NoticeCounter::PassesKill(CountFilter filter, int param, const UnitDieData& kill) {
    if (filter != CountFilter::ByGun) return PassesPlain(filter);
    // Leaves before the table lookup, since a kill without a weapon id cannot match a gun.
    if (!kill.attackData || kill.attackData->weaponId == -1) return false;
    // Melee weapons and grenades have tables of their own: their ids are no
    // gun's, so they are not looked up there. Any other id the gun table lacks
    // is bad data and gets the table's own error line.
    const WeaponType kind = kill.attackData->weapon;
    if (kind == WeaponType::MeleeWeapon || kind == WeaponType::Grenade) return false;
    const StaticGunData* gun =
        GameData::staticGunData ? GameData::staticGunData->GetData(kill.attackData->weaponId) : nullptr;
    // With param 7, a kill by weapon id 7 passes if the gun row found has id 7; a grenade with id
    // 7 was already turned away above. No table or no row means no count.
    return gun != nullptr && gun->id == param;
}

bool NoticeCounter::PassesInt(CountFilter filter, int payload) {
    // Strictly above: 2 fails, 3 passes.
    if (filter == CountFilter::PayloadAboveTwo) return payload > 2;
    return PassesPlain(filter);
}

// A lost game fails all three Won filters whatever the mode; for other filters the result of the
// game is ignored.
bool NoticeCounter::PassesWon(CountFilter filter, bool won) {
    switch (filter) {
        case CountFilter::WonCampaign: return won && IsCampaign();
        case CountFilter::WonCampaignHard: return won && IsCampaign() && IsDifficulty(Difficulty::Hard);
        case CountFilter::WonCampaignCrazy: return won && IsCampaign() && IsDifficulty(Difficulty::Crazy);
        default: return PassesPlain(filter);
    }
}

bool NoticeCounter::PassesBooster(CountFilter filter, int param, BoosterType booster) {
    // param holds the enum's number, hence the cast.
    if (filter == CountFilter::BoosterIs) return static_cast<int>(booster) == param;
    return PassesPlain(filter);
}
