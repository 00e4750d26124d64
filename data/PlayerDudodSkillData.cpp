/*
 * Holds skill levels per hero and works out how many skill points a hero has left from the hero's
 * level. A change to one hero's skills saves the whole collection through GameData, because a
 * single hero's map has no slot of its own. Missing ids are logged and read as level 0, or as no
 * skills.
 */
#include "data/PlayerDudodSkillData.h"

#include <algorithm>
#include <utility>

#include "core/DebugCustom.h"
#include "data/GameData.h"

namespace {
// What is saved is the collection in GameData, so a change made on a hero's map that is not part
// of it is not stored.
void SaveHubSkills() {
    if (GameData::playerDudodSkills)
        GameData::playerDudodSkills->Save();
    else
        DebugCustom::LogError("[PlayerDudodSkillData] Skill collection not loaded, not saved");
}
}  // namespace

int PlayerDudodSkillData::GetSkillLevel(int skillId) const {
    if (const int* level = Find(skillId)) return *level;
    DebugCustom::LogError("[GetSkillLevel] Skill id not found=" + std::to_string(skillId));
    return 0;
}

void PlayerDudodSkillData::IncreaseLevel(int skillId) {
    int* level = Find(skillId);
    if (level == nullptr) {
        DebugCustom::LogError("[IncreaseLevel] Skill id not found=" + std::to_string(skillId));
        return;
    }
    ++*level;
    SaveHubSkills();
}

void PlayerDudodSkillData::Reset() {
    // Levels go to 0 but the entries stay, because IncreaseLevel refuses a skill id it cannot
    // find.
    for (auto& [skillId, level] : *this) level = 0;
    SaveHubSkills();
}

const PlayerCollectionSlot _PlayerDudodSkillData::kSlot{&UserProfile::playerDudodSkillData, "player_dudod_skill_data",
                                                        "JSON/New Player Data/new_player_dudod_skill_data",
                                                        "PlayerDudodSkills=", "PlayerDudodSkillData="};

std::unique_ptr<_PlayerDudodSkillData> _PlayerDudodSkillData::Load(PlayerDataLoad* info, bool logLoaded) {
    return PlayerCollectionStore::Load<_PlayerDudodSkillData>(kSlot, info, logLoaded);
}

void _PlayerDudodSkillData::Save() const { PlayerCollectionStore::Save(kSlot, *this); }

const PlayerDudodSkillData* _PlayerDudodSkillData::GetDudodSkillProgress(int dudodId) const {
    if (const PlayerDudodSkillData* skills = Find(dudodId)) return skills;
    DebugCustom::LogError("[GetDudodSkillProgress] Dudod id not found=" + std::to_string(dudodId));
    return nullptr;
}

PlayerDudodSkillData* _PlayerDudodSkillData::GetDudodSkillProgress(int dudodId) {
    // Shares the lookup and its logging with the const overload; the cast only takes off the const
    // that as_const added.
    return const_cast<PlayerDudodSkillData*>(std::as_const(*this).GetDudodSkillProgress(dudodId));
}

int _PlayerDudodSkillData::GetUsedSkillPoints(int dudodId) const {
    const PlayerDudodSkillData* skills = GetDudodSkillProgress(dudodId);
    if (skills == nullptr) return 0;
    int used = 0;
    for (const auto& [skillId, level] : *skills)
        if (level > 0) ++used;
    return used;
}

int _PlayerDudodSkillData::GetUnusedSkillPoints(int dudodId) const {
    int level = 1;
    if (GameData::playerDudods)
        level = GameData::playerDudods->GetDudodLevel(dudodId);
    else
        DebugCustom::LogError("[GetUnusedSkillPoints] Hero collection not loaded");
    const int used = GetUsedSkillPoints(dudodId);
    // A hero has level - 1 points in total. Level 5 with 2 used leaves 2; level 2 with 3 used
    // would give -2 and is raised to 0.
    return std::max(0, std::min(level - used - 1, level - 1));
}
