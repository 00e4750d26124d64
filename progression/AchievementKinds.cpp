/*
 * Maps each achievement kind's name to its type and to the way its count is obtained. Rows take
 * one of two forms: a counting rule built by the small helpers below, or a live value that is read
 * from the player's data instead of being counted. AchievementTracker looks rows up by name and
 * gives each BaseAchievement a pointer to its row, which then drives what that component listens
 * for and when it saves. The table is constant and lives as long as the program, so those pointers
 * stay valid.
 */
#include "progression/AchievementKinds.h"

#include "core/StaticValue.h"

namespace {

using A = AchievementType;
using F = CountFilter;
using C = CountCommit;
using E = EventID;

// For counts that wait for the trackers to be saved: BaseAchievement only raises its progress, so
// a discarded battle leaves the record as it was.
constexpr CountRule At(E notice, F filter = F::Always, int param = 0) {
    return {notice, filter, param, C::AtBattleEnd};
}
// For game-end counts, which cannot wait for the battle's end because the trackers may already
// have been saved by then.
constexpr CountRule Copy(E notice, F filter) { return {notice, filter, 0, C::Copy}; }
// For notices counted unconditionally and committed as soon as they are heard.
constexpr CountRule Write(E notice) { return {notice, F::Always, 0, C::CopyAndWrite}; }
// Gun kinds share the UnitDie notice with the plain kill count and differ by filter and parameter:
// Gun(StaticValue::GUN_ID_M4) gives {UnitDie, ByGun, GUN_ID_M4, AtBattleEnd}.
constexpr CountRule Gun(int gunId) { return At(E::UnitDie, F::ByGun, gunId); }

// Names must be unique, since Find returns the first match. Types may repeat, but a tracker makes
// only one component per type. Rows with an empty rule carry a live value, and
// BaseAchievement::Init returns before listening for those.
const AchievementKind kKinds[] = {
    {"AVM_KillEnemy", A::KILL_ENEMY, At(E::UnitDie)},
    {"AVM_KillEnemyHardMode", A::KILL_ENEMY_HARD_MODE, At(E::UnitDie, F::CampaignHard)},
    {"AVM_KillEnemyCrazyMode", A::KILL_ENEMY_CRAZY_MODE, At(E::UnitDie, F::CampaignCrazy)},
    {"AVM_KillEnemyFlying", A::KILL_ENEMY_AIR, At(E::KillEnemyFlying)},
    {"AVM_KillEnemyTank", A::KILL_ENEMY_TANK, At(E::KillEnemyTank)},
    {"AVM_KillEnemyByGunM4", A::KILL_ENEMY_BY_GUN_M4, Gun(StaticValue::GUN_ID_M4)},
    {"AVM_KillEnemyByGunScarH", A::KILL_ENEMY_BY_GUN_SCAR_H, Gun(StaticValue::GUN_ID_SCAR_H)},
    {"AVM_KillEnemyByGunAWP", A::KILL_ENEMY_BY_GUN_AWP, Gun(StaticValue::GUN_ID_AWP)},
    {"AVM_KillEnemyByGunFamas", A::KILL_ENEMY_BY_GUN_FAMAS, Gun(StaticValue::GUN_ID_FAMAS)},
    {"AVM_KillEnemyByGunSpread", A::KILL_ENEMY_BY_GUN_SPREAD, Gun(StaticValue::GUN_ID_SPREAD)},
    {"AVM_KillEnemyByGunLaser", A::KILL_ENEMY_BY_GUN_LASER, Gun(StaticValue::GUN_ID_LASER)},
    {"AVM_KillEnemyByGunRocketChaser", A::KILL_ENEMY_BY_GUN_ROCKET_CHASER, Gun(StaticValue::GUN_ID_ROCKET_CHASER)},
    {"AVM_KillEnemyByGrenade", A::KILL_ENEMY_BY_GRENADE, At(E::KillEnemyByGrenade)},
    {"AVM_KillEnemyByMeleeWeapon", A::KILL_ENEMY_BY_MELEE_WEAPON, At(E::KillEnemyByKnife)},
    {"AVM_KillEnemyRifle", A::KILL_ENEMY_RIFLE, At(E::KillEnemyRifle)},
    {"AVM_KillEnemyGeneral", A::KILL_ENEMY_GENERAL, At(E::KillEnemyGeneral)},
    {"AVM_KillEnemyKnife", A::KILL_ENEMY_KNIFE, At(E::KillEnemyKnife)},
    {"AVM_KillEnemyFire", A::KILL_ENEMY_FIRE, At(E::KillEnemyFire)},
    {"AVM_KillEnemyGrenade", A::KILL_ENEMY_GRENADE, At(E::KillEnemyGrenade)},
    {"AVM_KillEnemySniper", A::KILL_ENEMY_SNIPER, At(E::KillEnemySniper)},
    {"AVM_UseGrenadeKillEnemyAtOnce", A::KILL_3_ENEMIES_BY_GRENADE_AT_ONCE,
     At(E::GrenadeKillEnemyAtOnce, F::PayloadAboveTwo)},
    {"AVM_PlayStage", A::PLAY_STAGE, Copy(E::GameEnd, F::Campaign)},
    {"AVM_WinStage", A::WIN_STAGE, Copy(E::GameEnd, F::WonCampaign)},
    {"AVM_WinStageWithoutReviving", A::WIN_STAGE_WITHOUT_REVIVING, At(E::CompleteStageWithoutReviving)},
    {"AVM_WinStageHardMode", A::WIN_STAGE_HARD_MODE, Copy(E::GameEnd, F::WonCampaignHard)},
    {"AVM_WinStageCrazyMode", A::WIN_STAGE_CRAZY_MODE, Copy(E::GameEnd, F::WonCampaignCrazy)},
    {"AVM_CompleteAllDailyQuests", A::COMPLETE_ALL_DAILY_QUESTS, Write(E::CompleteAllDailyQuests)},
    {"AVM_KillFinalBoss", A::KILL_FINAL_BOSS, At(E::FinalBossDie, F::Campaign)},
    // No type of its own: its template names one (the shipped tracker leaves it out).
    {"AVM_KillFinalBossFirstTime", A::KILL_FINAL_BOSS, At(E::FinalBossDie, F::Campaign)},
    {"AVM_KillFinalBossHardMode", A::KILL_FINAL_BOSS_HARD_MODE, At(E::FinalBossDie, F::CampaignHard)},
    {"AVM_KillFinalBossCrazyMode", A::KILL_FINAL_BOSS_CRAZY_MODE, At(E::FinalBossDie, F::CampaignCrazy)},
    {"AVM_OwnNormalGun", A::OWN_NORMAL_GUN, {}, LiveValue::NormalGuns},
    {"AVM_OwnSpecialGun", A::OWN_SPECIAL_GUN, {}, LiveValue::SpecialGuns},
    {"AVM_GetRankLevel", A::RANK_REACH_LEVEL, {}, LiveValue::RankLevel},
    {"AVM_UseBoosterDamage", A::USE_BOOSTER_DAMAGE, At(E::UseBoosterDamage)},
    {"AVM_UseBoosterSpeed", A::USE_BOOSTER_SPEED, At(E::UseBoosterSpeed)},
    {"AVM_UseBoosterCritical", A::USE_BOOSTER_CRITICAL, At(E::UseBoosterCritical)},
    {"AVM_UseBoosterHP", A::USE_BOOSTER_HP, At(E::UseBoosterHP)},
    {"AVM_UseBoosterCoinMagnet", A::USE_BOOSTER_COIN_MAGNET, At(E::UseBoosterCoinMagnet)},
    {"AVM_ViewAdsX2Reward", A::VIEW_ADS_X2_REWARD, Write(E::ViewAdsx2CoinEndGame)},
    {"AVM_GetFreeCoin", A::GET_FREE_COIN, Write(E::ViewAdsGetFreeCoin)},
    // Nothing posts the share notice and no type is its own (left out of the shipped tracker).
    {"AVM_ShareGameToFaceBook", A::GET_FREE_COIN, Write(E::ShareFacebookSuccess)},
};

}  // namespace

// A view of the static table, not a copy, in the row order that DefaultKinds keeps.
std::span<const AchievementKind> AchievementKinds::All() { return kKinds; }

// A linear scan with an exact, case-sensitive comparison; the result points into the table and
// must not be freed.
const AchievementKind* AchievementKinds::Find(std::string_view name) {
    for (const AchievementKind& k : kKinds)
        if (name == k.name) return &k;
    // The tracker logs an unknown name and skips it, so a misspelt setting costs one achievement
    // and not the whole list.
    return nullptr;
}
