#pragma once
// An animated mission-start label: hidden at scale 0 until shown, plays its
// skeletal animation once, and shrinks away when that animation completes.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"

class LabelMissionStart : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> skeletonGraphic;
    std::string anim;

    static void DeclareFields(engine::Fields<LabelMissionStart>& f) {
        f.Add("skeletonGraphic", &LabelMissionStart::skeletonGraphic).Add("anim", &LabelMissionStart::anim);
    }
    const char* TypeName() const override { return "LabelMissionStart"; }

    void Awake() override;
    void Show();

private:
    void OnComplete(engine::TrackEntry* entry);
};
