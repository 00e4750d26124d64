/*
 * Holds the fixed table that ties each daily-quest name and type to the notice it counts, the
 * filter on that notice and the moment the count is recorded. Small builders make the common
 * rules, and the rows that need more spell theirs out. The lookups return pointers into the table,
 * which stay valid for the whole run because it is constant and static.
 */
#include "progression/DailyQuestKinds.h"

#include "data/BoosterType.h"

namespace {

using D = DailyQuestType;
using F = CountFilter;
using C = CountCommit;
using E = EventID;

// For counts that must wait: nothing reaches the saved record until the tracker's Save runs.
constexpr CountRule At(E notice) { return {notice, F::Always, 0, C::AtBattleEnd}; }
// For counts that must not depend on a later Save: the record and the profile are updated at the
// notice.
constexpr CountRule Write(E notice) { return {notice, F::Always, 0, C::CopyAndWrite}; }
// The booster purchases share one notice, and the payload tells them apart. A Speed purchase
// passes the filter of DQ_BuyBoosterSpeed, whose `param` is the number of BoosterType::Speed, and
// fails that of DQ_BuyBoosterHP.
constexpr CountRule Bought(BoosterType b) {
    return {E::BuyBooster, F::BoosterIs, static_cast<int>(b), C::CopyAndWrite};
}

// Keep names and types unique, because both lookups stop at the first match. Names are also what
// the tracker's questPool lists, so a renamed row is no longer found by a pool that holds the old
// name. DQ_PlayTournament has a second notice so that a session counts whether it is quit or
// completed.
const DailyQuestKind kKinds[] = {
    {"DQ_CompleteAllQuests", D::COMPLETE_ALL_QUEST, Write(E::CompleteAllDailyQuests)},
    {"DQ_KillEnemy", D::KILL_ENEMY, At(E::UnitDie)},
    {"DQ_KillEnemyRifle", D::KILL_ENEMY_RIFLE, At(E::KillEnemyRifle)},
    {"DQ_KillEnemyKnife", D::KILL_ENEMY_KNIFE, At(E::KillEnemyKnife)},
    {"DQ_KillEnemyGrenade", D::KILL_ENEMY_GRENADE, At(E::KillEnemyGrenade)},
    {"DQ_KillEnemyGeneral", D::KILL_ENEMY_GENERAL, At(E::KillEnemyGeneral)},
    {"DQ_KillEnemyByMeleeWeapon", D::KILL_ENEMY_BY_MELEE_WEAPON, At(E::KillEnemyByKnife)},
    {"DQ_KillEnemyByGrenade", D::KILL_ENEMY_BY_GRENADE, At(E::KillEnemyByGrenade)},
    {"DQ_ShareFacebook", D::SHARE_FACEBOOK, Write(E::ShareFacebookSuccess)},
    {"DQ_GetFreeCoin", D::GET_FREE_COIN, Write(E::ViewAdsGetFreeCoin)},
    {"DQ_ViewAdsX2Reward", D::VIEW_ADS_X2_REWARD, Write(E::ViewAdsx2CoinEndGame)},
    {"DQ_CompleteStage", D::COMPLETE_STAGE, At(E::FinishStage)},
    {"DQ_CompleteStageWith3Stars", D::COMPLETE_STAGE_WITH_3_STARS, At(E::FinishStageWith3Stars)},
    {"DQ_KillEnemyTank", D::KILL_ENEMY_TANK, At(E::KillEnemyTank)},
    {"DQ_KillFinalBoss", D::KILL_FINAL_BOSS, {E::FinalBossDie, F::Campaign, 0, C::AtBattleEnd}},
    {"DQ_GetCriticalHit", D::GET_CRITICAL_HIT, At(E::GetCriticalHit)},
    {"DQ_UseBoosterDamage", D::USE_BOOSTER_DAMAGE, At(E::UseBoosterDamage)},
    {"DQ_UseBoosterSpeed", D::USE_BOOSTER_SPEED, At(E::UseBoosterSpeed)},
    {"DQ_UseBoosterHP", D::USE_BOOSTER_HP, At(E::UseBoosterHP)},
    {"DQ_UseBoosterCritical", D::USE_BOOSTER_CRITICAL, At(E::UseBoosterCritical)},
    {"DQ_UseBoosterCoinMagnet", D::USE_BOOSTER_COIN_MAGNET, At(E::UseBoosterCoinMagnet)},
    {"DQ_BuyBoosterDamage", D::BUY_BOOSTER_DAMAGE, Bought(BoosterType::Damage)},
    {"DQ_BuyBoosterSpeed", D::BUY_BOOSTER_SPEED, Bought(BoosterType::Speed)},
    {"DQ_BuyBoosterHP", D::BUY_BOOSTER_HP, Bought(BoosterType::Hp)},
    {"DQ_BuyBoosterCritical", D::BUY_BOOSTER_CRITICAL, Bought(BoosterType::Critical)},
    {"DQ_BuyBoosterCoinMagnet", D::BUY_BOOSTER_COIN_MAGNET, Bought(BoosterType::CoinMagnet)},
    {"DQ_BuyAmmo", D::BUY_AMMO, Write(E::BuyAmmo)},
    {"DQ_BuyGrenade", D::BUY_GRENADE, Write(E::BuyGrenade)},
    {"DQ_PassSurvivalWave5", D::PASS_SURVIVAL_WAVE_5, Write(E::CompleteSurvivalWave5)},
    {"DQ_UseBooster", D::USE_BOOSTER, At(E::UseBooster)},
    {"DQ_PlayTournament",
     D::PLAY_TOURNAMENT,
     {E::QuitSurvivalSession, F::Always, 0, C::CopyAndWrite, E::CompleteSurvivalSession}},
};

}  // namespace

std::span<const DailyQuestKind> DailyQuestKinds::All() { return kKinds; }

// The match is exact, including case; an unknown name gives nullptr.
const DailyQuestKind* DailyQuestKinds::Find(std::string_view name) {
    for (const DailyQuestKind& k : kKinds)
        if (name == k.name) return &k;
    return nullptr;
}

// Searches the whole table regardless of any questPool, so the tracker uses it only when its pool
// is empty.
const DailyQuestKind* DailyQuestKinds::FindByType(DailyQuestType type) {
    for (const DailyQuestKind& k : kKinds)
        if (k.type == type) return &k;
    return nullptr;
}
