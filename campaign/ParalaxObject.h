#pragma once
// Background depth: three layers of objects (near, middle, far) slide against
// the camera's horizontal moves at their own speeds while the hero moves, and
// an object leaving the strip between endPoint and startPoint comes back at
// the other end.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Transform.h"

class ParalaxObject : public engine::Component {
public:
    float nearSpeed = 0;
    float middleSpeed = 0;
    float farSpeed = 0;
    engine::Ref<engine::Transform> endPoint;    // left end of the strip
    engine::Ref<engine::Transform> startPoint;  // right end
    std::vector<engine::Ref<engine::Transform>> nearObjects;
    std::vector<engine::Ref<engine::Transform>> middleObjects;
    std::vector<engine::Ref<engine::Transform>> farObjects;
    float lastCameraX = 0;

    static void DeclareFields(engine::Fields<ParalaxObject>& f) {
        f.Add("nearSpeed", &ParalaxObject::nearSpeed)
            .Add("middleSpeed", &ParalaxObject::middleSpeed)
            .Add("farSpeed", &ParalaxObject::farSpeed)
            .Add("endPoint", &ParalaxObject::endPoint)
            .Add("startPoint", &ParalaxObject::startPoint)
            .Add("nearObjects", &ParalaxObject::nearObjects)
            .Add("middleObjects", &ParalaxObject::middleObjects)
            .Add("farObjects", &ParalaxObject::farObjects);
    }
    const char* TypeName() const override { return "ParalaxObject"; }

    void Start() override;
    void Update() override;

    // Whether a frame with the camera at `cameraX` moves the layers, and
    // which way (+1: the camera went right). Shared with the texture form.
    static bool CameraStep(float& lastX, float cameraX, float& sign);
    // The camera's x, or false without a main camera.
    static bool CameraX(float& x);
    // The battle's player unit is present and moving.
    static bool PlayerMoving();

private:
    engine::Coroutine Begin();
    void MoveLayer(std::vector<engine::Ref<engine::Transform>>& layer, float step, float endX, float startX);
};
