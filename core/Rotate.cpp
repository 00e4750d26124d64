/*
 * Keeps its own copy of the angles from Start, so each Update overwrites rotation set elsewhere.
 */
#include "core/Rotate.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT(Rotate)

void Rotate::Start() { angle = transform()->eulerAngles(); }

void Rotate::Update() {
    angle.y += 100.0f * engine::Time::deltaTime;
    transform()->SetEulerAngles(angle);
}
