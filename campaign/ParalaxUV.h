#pragma once
// Background depth for one textured quad: its texture slides against the
// camera's horizontal moves while the hero moves (the texture repeats, so the
// offset is never wrapped).
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Coroutine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

class ParalaxUV : public engine::Component {
public:
    float speed = 0;  // texture units per second
    engine::Ref<engine::MeshRenderer> render;
    float lastCameraX = 0;
    engine::MaterialPtr mat;

    static void DeclareFields(engine::Fields<ParalaxUV>& f) {
        f.Add("speed", &ParalaxUV::speed).Add("render", &ParalaxUV::render);
    }
    const char* TypeName() const override { return "ParalaxUV"; }

    void Start() override;
    void Update() override;

private:
    engine::Coroutine Begin();
};
