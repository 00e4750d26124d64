#pragma once
// The heroes' learned skills: for each hero id, the level of each skill id
// (0 = not learned). Every skill of a hero has an entry.
#include <memory>

#include "core/Dictionary.h"
#include "core/JsonIO.h"
#include "data/PlayerCollectionStore.h"

// One hero's skills: skill id -> level.
class PlayerDudodSkillData : public Dictionary<int, int> {
public:
    // 0 (logged) for a skill without an entry.
    int GetSkillLevel(int skillId) const;
    // Level + 1 (no upper bound here: the skill screen stops at maxLevel),
    // then saves the hub's skill collection. A missing skill is logged;
    // nothing is added or saved.
    void IncreaseLevel(int skillId);
    // Every skill back to 0, entries kept; then saves the hub's collection.
    void Reset();
};

inline void to_json(Json& j, const PlayerDudodSkillData& t) { j = static_cast<const Dictionary<int, int>&>(t); }
inline void from_json(const Json& j, PlayerDudodSkillData& t) { j.get_to(static_cast<Dictionary<int, int>&>(t)); }

class _PlayerDudodSkillData : public Dictionary<int, PlayerDudodSkillData> {
public:
    static const PlayerCollectionSlot kSlot;

    // From the profile value "player_dudod_skill_data" (see PlayerCollectionStore).
    static std::unique_ptr<_PlayerDudodSkillData> Load(PlayerDataLoad* info = nullptr, bool logLoaded = true);

    // nullptr (logged) for a hero without an entry.
    PlayerDudodSkillData* GetDudodSkillProgress(int dudodId);
    const PlayerDudodSkillData* GetDudodSkillProgress(int dudodId) const;
    // Learned skills (level above 0), not a sum of levels; 0 (logged) for a
    // hero without an entry.
    int GetUsedSkillPoints(int dudodId) const;
    // One point per hero level above 1, less the used ones, within 0..level-1.
    int GetUnusedSkillPoints(int dudodId) const;

    void Save() const;
};

inline void to_json(Json& j, const _PlayerDudodSkillData& t) {
    j = static_cast<const Dictionary<int, PlayerDudodSkillData>&>(t);
}
inline void from_json(const Json& j, _PlayerDudodSkillData& t) {
    j.get_to(static_cast<Dictionary<int, PlayerDudodSkillData>&>(t));
}
