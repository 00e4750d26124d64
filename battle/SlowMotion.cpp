#include "battle/SlowMotion.h"

#include "battle/BattleTimeScale.h"
#include "battle/CameraFollow.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"

REGISTER_COMPONENT(SlowMotion)

void SlowMotion::Show(float d, std::function<void()> callback) {
    if (callback) callbacks_.push_back(std::move(callback));
    isShowing_ = true;
    if (CameraFollow* cam = CameraFollow::Find()) cam->SetSlowMotion();
    timer = 0;
    duration = d;
    // The time scale's one owner: a pause during the slow motion holds it,
    // a resume brings back 0.2, and the physics step follows the scale.
    BattleTimeScale::BeginSlowMotion();
}

void SlowMotion::Reset() {
    if (CameraFollow* cam = CameraFollow::Find()) cam->ResetCameraToPlayer();
}

void SlowMotion::LateUpdate() {
    if (!isShowing_) return;
    // At a fifth of the speed this is the real time gone by; a paused game
    // (time scale 0) holds the timer.
    timer += engine::Time::deltaTime / kTimeScale;
    if (timer < duration) return;
    isShowing_ = false;
    BattleTimeScale::EndSlowMotion();
    // Callbacks may show slow motion again; those wait for the new span.
    std::vector<std::function<void()>> run;
    run.swap(callbacks_);
    for (auto& cb : run)
        if (cb) cb();
}
