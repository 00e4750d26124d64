#pragma once
// The enemy's outer circle: a "Player" unit entering it starts combat, leaving it ends or chases.
// Reports only "Player" units (by their registered root) and nothing while
// its owner is dead.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/physics/CircleCollider2D.h"

class BaseEnemy;

class FarSensor : public engine::Component {
public:
    engine::Ref<engine::CircleCollider2D> col;
    engine::Ref<BaseEnemy> owner;

    static void DeclareFields(engine::Fields<FarSensor>& f) { f.Add("col", &FarSensor::col); }
    const char* TypeName() const override { return "FarSensor"; }

    float Radius() const;
    void SetRadius(float radius);

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
};
