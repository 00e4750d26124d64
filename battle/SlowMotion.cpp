#include "battle/SlowMotion.h"

#include "battle/CameraFollow.h"
#include "engine/ComponentRegistry.h"
#include "engine/Time.h"

REGISTER_COMPONENT(SlowMotion)

void SlowMotion::Show(float d, std::function<void()> callback) {
    if (callback) callbacks_.push_back(std::move(callback));
    isShowing_ = true;
    if (CameraFollow* cam = CameraFollow::Find()) cam->SetSlowMotion();
    timer = 0;
    duration = d;
    engine::Time::timeScale = kTimeScale;
}

void SlowMotion::Reset() {
    if (CameraFollow* cam = CameraFollow::Find()) cam->ResetCameraToPlayer();
}

void SlowMotion::LateUpdate() {
    if (!isShowing_) return;
    engine::Time::fixedDeltaTime = engine::Time::timeScale * kFixedStep;
    // At a fifth of the speed this is the real time gone by; a paused game
    // (time scale 0) holds the timer.
    timer += engine::Time::deltaTime / kTimeScale;
    if (timer < duration) return;
    engine::Time::timeScale = 1;
    engine::Time::fixedDeltaTime = kFixedStep;
    isShowing_ = false;
    // Callbacks may show slow motion again; those wait for the new span.
    std::vector<std::function<void()>> run;
    run.swap(callbacks_);
    for (auto& cb : run)
        if (cb) cb();
}
