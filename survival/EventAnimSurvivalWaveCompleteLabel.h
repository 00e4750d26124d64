#pragma once
// On the wave-complete label: its clip's named events shake the camera and,
// at the end, hide the label and start the next wave's countdown. Showing
// the label (again) plays the clip from its beginning.
#include <string>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"

class EventAnimSurvivalWaveCompleteLabel : public engine::Component {
public:
    static constexpr float kFallbackSeconds = 2;
    std::string clipName = "Show";
    engine::Ref<engine::ClipAnimation> clip;

    static void DeclareFields(engine::Fields<EventAnimSurvivalWaveCompleteLabel>& f) {
        f.Add("clipName", &EventAnimSurvivalWaveCompleteLabel::clipName)
            .Add("clip", &EventAnimSurvivalWaveCompleteLabel::clip);
    }
    const char* TypeName() const override { return "EventAnimSurvivalWaveCompleteLabel"; }

    void Awake() override;
    void OnEnable() override;

    void ShakeCamera();
    void OnComplete();

private:
    bool hooked_ = false;
};
