/*
 * Plays the label's clip each time the label is enabled and turns the clip's named events into a
 * camera shake and a closing event. If the clip can't be played, a timer takes the place of the
 * closing event, so LabelWaveAnimateComplete is posted either way.
 */
#include "survival/EventAnimSurvivalWaveCompleteLabel.h"

#include "battle/CameraFollow.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "engine/core/GameObject.h"

REGISTER_COMPONENT(EventAnimSurvivalWaveCompleteLabel)

void EventAnimSurvivalWaveCompleteLabel::Awake() {
    if (!clip) clip = GetComponent<engine::ClipAnimation>();
    if (!clip) {
        DebugCustom::LogError("[Survival] The wave-complete label has no clip animation");
        return;
    }
    clip->onEvent.Add(
        [this](const std::string& name) {
            if (name == "ShakeCamera")
                ShakeCamera();
            else if (name == "OnComplete")
                OnComplete();
        },
        this);
    hooked_ = true;
}

void EventAnimSurvivalWaveCompleteLabel::OnEnable() {
    if (!clip || !clip->HasClip(clipName)) {
        // Without its clip the label still ends, or the run would stall.
        Invoke("OnComplete", kFallbackSeconds, [this] { OnComplete(); });
        return;
    }
    clip->Stop();
    clip->Play(clipName);
}

void EventAnimSurvivalWaveCompleteLabel::ShakeCamera() {
    if (CameraFollow* camera = CameraFollow::Find()) {
        camera->shakeAmount = 1.5f;
        camera->shakeDelta = 3;
    }
}

void EventAnimSurvivalWaveCompleteLabel::OnComplete() {
    // Hidden before the event goes out, so a listener that shows the label again is not undone by
    // this call.
    gameObject()->SetActive(false);
    EventDispatcher::Instance()->PostEvent(EventID::LabelWaveAnimateComplete, this);
}
