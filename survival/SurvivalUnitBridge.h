#pragma once
// What the survival floor does to an enemy beyond the operations of
// BaseUnit: take one from its kind's pool, set its spawn flags and sensors,
// point it, and release the support bomb. Kept in one place so that the
// locations and the controller never depend on the enemy kinds' fields;
// units that are not enemies (the kernel's TestUnit) take the neutral path.
#include "battle/BaseUnit.h"
#include "engine/core/Math.h"
#include "engine/core/TemplateRef.h"

class SurvivalUnitBridge {
public:
    // The unit id the template declares (its unit component's "id", 0 when
    // the component gives none), or -1 when the template is missing or holds
    // no unit (logged by the caller).
    static int TemplateUnitId(const engine::TemplateRef& tpl);
    // A ready unit made from the template; nullptr (logged) when it can't be.
    static BaseUnit* Take(const engine::TemplateRef& tpl);
    // A unit whose root object is tagged "Enemy".
    static bool IsEnemy(const BaseUnit* unit);

    static void SetSpawnFlags(BaseUnit* unit, bool canMove, bool canJump, bool isRunPassArea);
    static void ActiveSensor(BaseUnit* unit, bool isActive);
    static void SetFarSensorRadius(BaseUnit* unit, float radius);
    static void SetDestinationMove(BaseUnit* unit, engine::Vector2 destination);
    static void PlayAnimationMove(BaseUnit* unit);
    static void PlayAnimationIdle(BaseUnit* unit);
    static void Face(BaseUnit* unit, bool right);
    static void SetInvisibleWhenActive(BaseUnit* unit);
    // A helicopter's first flight target.
    static void SetFirstFlightTarget(BaseUnit* unit);
    // A bomber flying from right to left.
    static void SetFlyFromRight(BaseUnit* unit);
    // The unit's base move speed; 1 when its stats give none.
    static float MoveSpeed(const BaseUnit* unit);
    // Drops one support bomb at `position` with `damage`.
    static void ReleaseBomb(const engine::TemplateRef& bombTemplate, engine::Vector2 position, float damage);
};
