#pragma once
// A texture that scrolls on its own (water, clouds, a belt): the offset runs
// at offsetSpeed and snaps back to where it started after a bounded run. Off,
// it puts the offset back, so a shared material is left as it was found.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

class AnimatedUV : public engine::Component {
public:
    engine::Vector2 offsetSpeed{0, 0};
    engine::Vector2 defaultUVOffset{0, 0};
    engine::MaterialPtr mat;
    float limitOffsetX = 0;
    float limitOffsetY = 0;

    static void DeclareFields(engine::Fields<AnimatedUV>& f) { f.Add("offsetSpeed", &AnimatedUV::offsetSpeed); }
    const char* TypeName() const override { return "AnimatedUV"; }

    void Start() override;
    void Update() override;
    void OnDisable() override;

protected:
    // Where the material comes from: the renderer's shared one.
    virtual engine::MaterialPtr FindMaterial();

private:
    bool started_ = false;
};
