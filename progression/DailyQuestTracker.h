#pragma once
// Counts the day's quests for the whole run: restores them from the saved
// list at creation (an empty list builds the day's set), rebuilds them on
// NewDay, and commits their counts when a battle's end saves the trackers.
// Kept across scene loads; a later copy removes itself. Made only once Login
// has loaded the player's collections (made earlier it would overwrite the
// saved quests with a new day's set).
#include <string>
#include <vector>

#include "data/IProgressTracker.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "progression/BaseDailyQuest.h"

class EventDispatcher;

class DailyQuestTracker : public engine::Component, public IProgressTracker {
public:
    // Kind names ("DQ_KillEnemy" ...) that may be made; empty: every kind.
    std::vector<std::string> questPool;

    static void DeclareFields(engine::Fields<DailyQuestTracker>& f) {
        f.Add("questPool", &DailyQuestTracker::questPool);
    }
    const char* TypeName() const override { return "DailyQuestTracker"; }

    static DailyQuestTracker* Instance();

    void Awake() override;
    void OnDestroy() override;

    void Save() override;
    void Discard() override { SetProgressToDefault(); }
    void SetProgressToDefault();

    // The pool's kind of that type, or nullptr ("Quest prefab NULL=" logged).
    const DailyQuestKind* GetQuestPrefab(DailyQuestType type) const;

    // A new day's five quests, listening on the current scene's bus at once.
    void RefreshDailyQuest();

    const std::vector<engine::Ref<BaseDailyQuest>>& quests() const { return quests_; }

private:
    void MaintainDailyQuest();
    void OnSceneLoaded();
    void Init();
    void ListenNewDay();
    BaseDailyQuest* MakeQuest(const DailyQuestKind* kind, const std::string& name);

    std::vector<engine::Ref<BaseDailyQuest>> quests_;
    engine::Ref<EventDispatcher> newDayBus_;
    int sceneHook_ = -1;
    static engine::Ref<DailyQuestTracker> s_instance;
};
