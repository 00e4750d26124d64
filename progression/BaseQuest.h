#pragma once
// One quest of a campaign stage: a condition on how the battle was played,
// watched from its Init. Which condition comes from its kind's row
// (StageQuestKinds); the requirement is a setting.
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "progression/StageQuestKind.h"

class EventDispatcher;

class BaseQuest : public engine::Component {
public:
    std::string kindName;   // a setting: "QuestComboKill" ...
    float requirement = 0;  // seconds, kills, combo, percent: by kind

    bool isCompleted = false;
    bool isFailed = false;
    std::string keyDescription;
    std::string description;

    static void DeclareFields(engine::Fields<BaseQuest>& f) {
        f.Add("kind", &BaseQuest::kindName).Add("requirement", &BaseQuest::requirement);
    }
    const char* TypeName() const override { return "BaseQuest"; }

    // False (logged) for an unknown name.
    bool SetKind(const std::string& name);
    const StageQuestKind* kind() const { return kind_; }

    // Loads the description, resets the counters and listens on the current
    // scene's bus; a second Init on the same bus does not listen twice.
    virtual void Init();
    virtual std::string GetDescription() const;
    virtual std::string GetCurrentProgress() const;
    virtual bool IsCompleted();

    void SetComplete(bool completed) { isCompleted = completed; }
    // The combo rule applied to `count` (combo kinds).
    void SetHighestComboKill(int count);

    int count() const { return count_; }
    int highestComboKill() const { return highestCombo_; }

private:
    void OnNotice(EventID id, int payload);
    std::string RequirementText() const;

    const StageQuestKind* kind_ = nullptr;
    engine::Ref<EventDispatcher> boundBus_;
    int count_ = 0;
    int highestCombo_ = 0;  // kept across Init, as the best seen
    double timeStartBoss_ = 0;
    double timeBossDie_ = 0;
    int bossId_ = 0;
};
