#pragma once
// The title screen's light sweep: its clip plays every kInterval seconds of
// game time, the first time kInterval seconds after the object turns on.
#include "engine/anim/ClipAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"

class LoginLightEffect : public engine::Component {
public:
    static constexpr float kInterval = 5;

    engine::Ref<engine::ClipAnimation> anim;  // plays its default clip
    float timer = 0;

    static void DeclareFields(engine::Fields<LoginLightEffect>& f) { f.Add("anim", &LoginLightEffect::anim); }
    const char* TypeName() const override { return "LoginLightEffect"; }
    void Update() override;
};
