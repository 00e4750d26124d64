/*
 * Each change sets a flag and calls Apply, which derives both engine time values from the two
 * flags.
 */
#include "battle/BattleTimeScale.h"

#include "engine/core/Time.h"

void BattleTimeScale::Pause() {
    paused_ = true;
    Apply();
}

void BattleTimeScale::Resume() {
    paused_ = false;
    Apply();
}

void BattleTimeScale::BeginSlowMotion() {
    slowMotion_ = true;
    Apply();
}

void BattleTimeScale::EndSlowMotion() {
    slowMotion_ = false;
    Apply();
}

void BattleTimeScale::Reset() {
    paused_ = false;
    slowMotion_ = false;
    Apply();
    // Cleared after Apply has restored the step, so the next change captures it afresh.
    baseFixedDeltaTime_ = 0;
}

void BattleTimeScale::Apply() {
    // Captured once: recapturing a slowed step would shrink it again, 0.02 to 0.004 to 0.0008.
    if (baseFixedDeltaTime_ <= 0) baseFixedDeltaTime_ = engine::Time::fixedDeltaTime;
    const float scale = paused_ ? 0.0f : RunningScale();
    engine::Time::timeScale = scale;
    // Paused, no step runs at all: keep the step of the running scale.
    engine::Time::fixedDeltaTime = baseFixedDeltaTime_ * RunningScale();
}
