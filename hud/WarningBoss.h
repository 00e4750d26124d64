#pragma once
// The boss warning banner: shows, sounds the alarm and plays its clip
// ("Warning", on the object's ClipAnimation; the clip's "alpha" channel
// scales the opacity of every graphic of the banner); the clip's end hides it and
// posts WarningBossDone (the arena trigger then brings the boss). Without
// the clip the warning ends at once, so the boss still comes.
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

class WarningBoss : public engine::Component {
public:
    static constexpr const char* kClip = "Warning";

    const char* TypeName() const override { return "WarningBoss"; }

    void Awake() override;
    void Active();
    void Deactive();

private:
    void SetAlpha(float a);
    engine::Ref<engine::ClipAnimation> clip_;
    std::vector<engine::Ref<engine::Graphic>> graphics_;
    std::vector<float> baseAlphas_;
    float alpha_ = 1;
    bool active_ = false;
};
