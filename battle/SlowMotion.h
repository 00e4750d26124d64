#pragma once
// The battle's slow motion: a fifth of the speed for a span of real seconds,
// then the callbacks. A Show while one runs restarts the span and keeps the
// callbacks already waiting: a stage's end and a hero's death that overlap
// must both be answered, so every pending callback runs once, in the order
// given, when the last span ends.
#include <functional>
#include <vector>

#include "battle/BattleTimeScale.h"
#include "engine/core/Component.h"

class SlowMotion : public engine::Component {
public:
    static constexpr float kTimeScale = BattleTimeScale::kSlowMotionScale;

    float duration = 0;
    float timer = 0;

    const char* TypeName() const override { return "SlowMotion"; }

    void Show(float duration, std::function<void()> callback = {});
    // Back to the hero (scene wiring calls it).
    void Reset();
    bool IsShowing() const { return isShowing_; }
    size_t pendingCallbacks() const { return callbacks_.size(); }

    void LateUpdate() override;

private:
    bool isShowing_ = false;
    std::vector<std::function<void()>> callbacks_;
};
