#pragma once
// The tank boss's charge hit box: shown only during a charge, it hurts and
// knocks down the hero it meets and then hides, so a charge hits once.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

class BossMegatank;

class BossMegatankColliderWheel : public engine::Component {
public:
    engine::AudioClipPtr soundHit;
    engine::Ref<BossMegatank> boss;

    static void DeclareFields(engine::Fields<BossMegatankColliderWheel>& f) {
        f.Add("soundHit", &BossMegatankColliderWheel::soundHit);
    }
    const char* TypeName() const override { return "BossMegatankColliderWheel"; }

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void Show(bool show);
    int hits() const { return hits_; }

private:
    int hits_ = 0;
};
