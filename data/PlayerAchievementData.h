#pragma once
// The player's achievements, by kind: milestones claimed and the counter the
// milestones' requirements are compared with. The progression trackers edit
// the records in place and save at claims and at battle start and end.
#include <memory>

#include "core/Dictionary.h"
#include "core/JsonIO.h"
#include "data/AchievementType.h"
#include "data/PlayerCollectionStore.h"

struct PlayerAchievementData {
    static constexpr const char* kJsonCounts[] = {"claimTimes", "progress"};
    AchievementType type = AchievementType::KILL_ENEMY;
    int claimTimes = 0;  // milestones already claimed
    int progress = 0;
    bool isReady = false;  // kept by the achievement code

    PlayerAchievementData() = default;
    PlayerAchievementData(AchievementType type_, int progress_, int claimTimes_, bool isReady_)
        : type(type_), claimTimes(claimTimes_), progress(progress_), isReady(isReady_) {}
    bool operator==(const PlayerAchievementData&) const = default;
};
JSON_RECORD(PlayerAchievementData, type, claimTimes, progress, isReady)

class _PlayerAchievementData : public Dictionary<AchievementType, PlayerAchievementData> {
public:
    static const PlayerCollectionSlot kSlot;

    // From the profile value "player_achievement_data" (see PlayerCollectionStore).
    static std::unique_ptr<_PlayerAchievementData> Load(PlayerDataLoad* info = nullptr, bool logLoaded = true);

    // Entries not completed whose progress has reached the requirement of the
    // next milestone to claim.
    int GetNumberReadyAchievement() const;
    // False without an entry; else all milestones of the static record claimed.
    bool IsAlreadyCompleted(AchievementType type) const;

    void Save() const;
};

inline void to_json(Json& j, const _PlayerAchievementData& t) {
    j = static_cast<const Dictionary<AchievementType, PlayerAchievementData>&>(t);
}
inline void from_json(const Json& j, _PlayerAchievementData& t) {
    j.get_to(static_cast<Dictionary<AchievementType, PlayerAchievementData>&>(t));
}
