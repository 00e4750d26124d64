#pragma once
// Counts every achievement kind for the whole run: one BaseAchievement per
// kind, listening on each scene's bus in turn; commits to the player's saved
// achievements when a battle's end saves the trackers. Kept across scene loads;
// a later copy removes itself. Made only once Login has loaded the player's
// collections (a tracker made earlier would count against empty records).
#include <string>
#include <vector>

#include "data/IProgressTracker.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "progression/BaseAchievement.h"

class AchievementTracker : public engine::Component, public IProgressTracker {
public:
    // Kind names ("AVM_KillEnemy" ...) in the order they are made; empty:
    // every kind that has a type of its own.
    std::vector<std::string> achievementPrefabs;

    static void DeclareFields(engine::Fields<AchievementTracker>& f) {
        f.Add("achievementPrefabs", &AchievementTracker::achievementPrefabs);
    }
    const char* TypeName() const override { return "AchievementTracker"; }

    static AchievementTracker* Instance();

    void Awake() override;
    void OnDestroy() override;

    // Commit: every component's count into the records, then the profile.
    void Save() override;
    // Discard what this battle counted: back to the saved records.
    void Discard() override { SetProgressToDefault(); }
    void SetProgressToDefault();

    const std::vector<engine::Ref<BaseAchievement>>& achievements() const { return achievements_; }
    BaseAchievement* Find(AchievementType type) const;

    // The kind names the shipped tracker makes.
    static std::vector<std::string> DefaultKinds();

private:
    void CreateAchievements();
    void OnSceneLoaded();
    void Init();

    std::vector<engine::Ref<BaseAchievement>> achievements_;
    int sceneHook_ = -1;
    static engine::Ref<AchievementTracker> s_instance;
};
