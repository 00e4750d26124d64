/*
 * Holds the fixed table that pairs each stage-quest kind with its description key, its rule and
 * any notices it names. All hands out the whole table as a view, and Find picks one row by its
 * exact name. Both give access to the same static rows, so a caller may keep the result and never
 * frees it.
 */
#include "progression/StageQuestKinds.h"

#include "core/StaticValue.h"

namespace {

using R = StageQuestRule;
using E = EventID;
using S = StaticValue;

// Rows are filled by position, so their values must follow the field order of StageQuestKind; a
// field inserted in the middle of it would shift the values behind it. Values left off the end
// keep the struct's defaults: QuestKillFinalBoss stops at FinalBossDie, so it has no second
// notice, takes no requirement and shows no progress.
const StageQuestKind kKinds[] = {
    {"QuestFinishStage", S::KEY_DESCRIPTION_QUEST_FINISH_STAGE, R::WonStage, E::GameEnd},
    {"QuestFinishStageInTime", S::KEY_DESCRIPTION_QUEST_FINISH_STAGE_IN_TIME, R::InTime, E::None, E::None, true},
    {"QuestFinishStageWithoutRevive", S::KEY_DESCRIPTION_QUEST_FINISH_STAGE_WITHOUT_REVIVE, R::FailsOnNotice,
     E::ReviveByGem, E::ReviveByAds},
    {"QuestComboKill", S::KEY_DESCRIPTION_QUEST_COMBO_KILL, R::HighestCombo, E::GetComboKill, E::None, true, true},
    {"QuestComboKillBySpecialGun", S::KEY_DESCRIPTION_QUEST_COMBO_KILL_BY_SPECIAL_GUN, R::HighestCombo,
     E::GetComboKillBySpecialGun, E::None, true, true},
    {"QuestKillEnemyByGrenade", S::KEY_DESCRIPTION_QUEST_KILL_ENEMY_BY_GRENADE, R::CountNotice, E::KillEnemyByGrenade,
     E::None, true, true},
    {"QuestKillEnemyByKnife", S::KEY_DESCRIPTION_QUEST_KILL_ENEMY_BY_KNIFE, R::CountNotice, E::KillEnemyByKnife,
     E::None, true, true},
    {"QuestKillEnemyBySpecialGun", S::KEY_DESCRIPTION_QUEST_KILL_ENEMY_BY_SPECIAL_GUN, R::CountNotice,
     E::KillEnemyBySpecialGun, E::None, true, true},
    {"QuestKillTankByGrenade", S::KEY_DESCRIPTION_QUEST_KILL_TANK_BY_GRENADE, R::CountNotice, E::KillTankByGrenade,
     E::None, true, true},
    {"QuestKillBossMonkeyByGrenade", S::KEY_DESCRIPTION_KILL_BOSS_MONKEY_BY_GRENADE, R::ApeByGrenade, E::UnitDie},
    {"QuestKillFinalBoss", S::KEY_DESCRIPTION_QUEST_KILL_FINAL_BOSS, R::FlagOnNotice, E::FinalBossDie},
    {"QuestKillFinalBossInTime", S::KEY_DESCRIPTION_QUEST_KILL_FINAL_BOSS_IN_TIME, R::BossInTime, E::FinalBossStart,
     E::FinalBossDie, true},
    {"QuestRemainingHp", S::KEY_DESCRIPTION_QUEST_REMAINING_HP, R::RemainingHp, E::None, E::None, true},
    {"QuestRubberBoatNotHitObstacles", S::KEY_DESCRIPTION_QUEST_BOAT_NOT_HIT_OBSTACLE, R::FailsOnNotice,
     E::BoatTriggerObstacle},
    {"QuestUseBoosterDamage", S::KEY_DESCRIPTION_QUEST_USE_BOOSTER_DAMAGE, R::FlagOnNotice, E::UseBoosterDamage},
    {"QuestUseGrenade", S::KEY_DESCRIPTION_QUEST_USE_GRENADES, R::CountNotice, E::UseGrenade, E::None, true, true},
};

}  // namespace

std::span<const StageQuestKind> StageQuestKinds::All() { return kKinds; }

const StageQuestKind* StageQuestKinds::Find(std::string_view name) {
    for (const StageQuestKind& k : kKinds)
        if (name == k.name) return &k;
    // An unknown or empty name ends here, as does one that differs only in case, so callers must
    // check for null.
    return nullptr;
}
