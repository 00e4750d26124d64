#include "core/Rotate.h"

#include "engine/ComponentRegistry.h"
#include "engine/Time.h"
#include "engine/Transform.h"

REGISTER_COMPONENT(Rotate)

void Rotate::Start() { angle = transform()->eulerAngles(); }

void Rotate::Update() {
    angle.y += 100.0f * engine::Time::deltaTime;
    transform()->SetEulerAngles(angle);
}
