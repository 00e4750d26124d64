/*
 * Start captures the material and its offset, Update advances that offset by speed times frame
 * time, and OnDisable writes the captured value back.
 */
#include "campaign/AnimatedUV.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

REGISTER_COMPONENT(AnimatedUV)

engine::MaterialPtr AnimatedUV::FindMaterial() {
    engine::MeshRenderer* r = GetComponent<engine::MeshRenderer>();
    return r ? r->sharedMaterial : nullptr;
}

void AnimatedUV::Start() {
    mat = FindMaterial();
    if (!mat) {
        SetEnabled(false);
        return;
    }
    defaultUVOffset = mat->mainTextureOffset;
    limitOffsetX = defaultUVOffset.x + 10;
    limitOffsetY = defaultUVOffset.y + 10;
    started_ = true;
}

void AnimatedUV::Update() {
    if (!mat) return;
    engine::Vector2 o = mat->mainTextureOffset;
    o.x += offsetSpeed.x * engine::Time::deltaTime;
    o.y += offsetSpeed.y * engine::Time::deltaTime;
    // With a start of 0.25 the limit is 10.25, so reaching 10.25 or -10.25 snaps this axis back to
    // 0.25.
    if (!(o.x > -limitOffsetX && o.x < limitOffsetX)) o.x = defaultUVOffset.x;
    if (!(o.y > -limitOffsetY && o.y < limitOffsetY)) o.y = defaultUVOffset.y;
    mat->mainTextureOffset = o;
}

void AnimatedUV::OnDisable() {
    // Before Start has run, defaultUVOffset is not yet the material's own.
    if (started_ && mat) mat->mainTextureOffset = defaultUVOffset;
}
