/*
 * Scrolls a material's texture offset by the same rules as ParalaxObject, whose static CameraX and
 * CameraStep it calls with its own lastCameraX.
 */
#include "campaign/ParalaxUV.h"

#include "battle/GameController.h"
#include "campaign/ParalaxObject.h"
#include "engine/core/Time.h"

REGISTER_COMPONENT(ParalaxUV)

engine::Coroutine ParalaxUV::Begin() {
    co_await engine::WaitForSeconds{0.5f};
    ParalaxObject::CameraX(lastCameraX);
}

void ParalaxUV::Start() {
    if (!render) render = GetComponent<engine::MeshRenderer>();
    if (engine::MeshRenderer* r = render.get()) mat = r->sharedMaterial;
    StartCoroutine(Begin());
}

void ParalaxUV::Update() {
    if (!mat || !GameController::Exists() || !GameController::Instance()->Player()) return;
    float cameraX = 0, sign = 1;
    if (!ParalaxObject::CameraX(cameraX) || !ParalaxObject::CameraStep(lastCameraX, cameraX, sign)) return;
    // A camera going right lowers the offset: speed 0.5 with dt 0.02 takes off 0.01.
    mat->mainTextureOffset.x -= sign * speed * engine::Time::deltaTime;
}
