#pragma once
// One daily quest's live count. Its notice, filter and commit come from its
// row of the kind table (DailyQuestKinds); the tracker owns one per quest of
// the day.
#include "data/DailyQuestType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "progression/DailyQuestKind.h"

class EventDispatcher;

class BaseDailyQuest : public engine::Component {
public:
    DailyQuestType type = DailyQuestType::COMPLETE_ALL_QUEST;
    int progress = 0;

    const char* TypeName() const override { return "BaseDailyQuest"; }

    void SetKind(const DailyQuestKind* kind);
    const DailyQuestKind* kind() const { return kind_; }

    // Registers the kind's listener(s) on the current scene's bus, once per bus.
    virtual void Init();
    // From the first record of the type; none leaves `progress` as it is.
    virtual void SetProgressToDefault();
    // Into the first record of the type; none: nothing. No profile write.
    virtual void Save();
    virtual bool IsAlreadyClaimed() const;
    virtual void IncreaseProgress();

    // Stops counting for good: a new day replaced it. Its object goes at the
    // end of the frame; a notice before that must not reach the new records.
    void Retire() { retired_ = true; }
    bool retired() const { return retired_; }

private:
    void OnCounted();

    const DailyQuestKind* kind_ = nullptr;
    engine::Ref<EventDispatcher> boundBus_;
    bool retired_ = false;
};
