#pragma once
// One achievement kind's live count. Which notice it hears, its filter and
// when it commits come from its row of the kind table (AchievementKinds); the
// tracker owns one per kind.
#include "data/AchievementType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "progression/AchievementKind.h"

class EventDispatcher;

class BaseAchievement : public engine::Component {
public:
    AchievementType type = AchievementType::KILL_ENEMY;
    int progress = 0;

    const char* TypeName() const override { return "BaseAchievement"; }

    // The kind this component counts as; its type becomes `type`.
    void SetKind(const AchievementKind* kind);
    const AchievementKind* kind() const { return kind_; }

    // Registers the kind's listener on the current scene's bus, once per bus.
    virtual void Init();
    virtual void SetProgressToDefault();
    // Copies the count into the record (created when missing); no profile write.
    virtual void Save();
    virtual bool IsAlreadyCompleted() const;
    virtual void IncreaseProgress();

    // Stops counting for good (the tracker is letting go of it).
    void Retire() { retired_ = true; }
    bool retired() const { return retired_; }

private:
    void OnCounted();

    const AchievementKind* kind_ = nullptr;
    engine::Ref<EventDispatcher> boundBus_;
    bool retired_ = false;
};
