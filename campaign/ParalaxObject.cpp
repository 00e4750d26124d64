/*
 * Slides three layers of background objects on the frames that CameraStep accepts. Update reads
 * the camera's x, lets CameraStep judge the move and store the new position, then gives MoveLayer
 * a separate step for each layer. Begin takes the first reference position half a second after
 * Start.
 */
#include "campaign/ParalaxObject.h"

#include <cmath>

#include "battle/BaseUnit.h"
#include "battle/GameController.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

REGISTER_COMPONENT(ParalaxObject)

bool ParalaxObject::CameraX(float& x) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    x = cam->transform()->position().x;
    return true;
}

bool ParalaxObject::PlayerMoving() {
    if (!GameController::Exists()) return false;
    BaseUnit* player = GameController::Instance()->Player();
    return player && player->IsMoving();
}

bool ParalaxObject::CameraStep(float& lastX, float cameraX, float& sign) {
    sign = cameraX - lastX >= 0 ? 1.0f : -1.0f;
    // A refused frame leaves lastX alone, so small moves add up: two camera moves of 0.015 are
    // refused, then accepted together as 0.03.
    if (std::fabs(lastX - cameraX) <= 0.02f || !PlayerMoving()) return false;
    lastX = cameraX;
    return true;
}

engine::Coroutine ParalaxObject::Begin() {
    co_await engine::WaitForSeconds{0.5f};
    CameraX(lastCameraX);
}

void ParalaxObject::Start() {
    if (nearObjects.empty() && farObjects.empty()) {
        SetEnabled(false);
        return;
    }
    StartCoroutine(Begin());
}

void ParalaxObject::MoveLayer(std::vector<engine::Ref<engine::Transform>>& layer, float step, float endX,
                              float startX) {
    for (auto& ref : layer) {
        engine::Transform* t = ref.get();
        if (!t) continue;
        engine::Vector3 p = t->position();
        // An object beyond one end is set exactly on the other and skips this frame's step.
        // Standing on an end still counts as inside, so it moves on next time.
        if (p.x < endX)
            p.x = startX;
        else if (p.x > startX)
            p.x = endX;
        else
            p.x += step;
        t->SetPosition(p);
    }
}

void ParalaxObject::Update() {
    if (!GameController::Exists() || !GameController::Instance()->Player()) return;
    float cameraX = 0, sign = 1;
    if (!CameraX(cameraX) || !CameraStep(lastCameraX, cameraX, sign)) return;
    engine::Transform* end = endPoint.get();
    engine::Transform* start = startPoint.get();
    if (!end || !start) return;
    const float endX = end->position().x, startX = start->position().x;
    const float dt = engine::Time::deltaTime;
    // The step depends on time, not on how far the camera went: speed 2, a move to the right and
    // dt 0.02 give -0.04.
    MoveLayer(nearObjects, nearSpeed * -sign * dt, endX, startX);
    MoveLayer(middleObjects, middleSpeed * -sign * dt, endX, startX);
    MoveLayer(farObjects, farSpeed * -sign * dt, endX, startX);
}
