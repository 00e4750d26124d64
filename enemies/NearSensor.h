#pragma once
// The enemy's inner circle: the close range, and the units a strike hits.
// Reports only "Player" units (by their registered root) and nothing while
// its owner is dead.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/physics/CircleCollider2D.h"

class BaseEnemy;

class NearSensor : public engine::Component {
public:
    engine::Ref<engine::CircleCollider2D> col;
    engine::Ref<BaseEnemy> owner;

    static void DeclareFields(engine::Fields<NearSensor>& f) { f.Add("col", &NearSensor::col); }
    const char* TypeName() const override { return "NearSensor"; }

    float Radius() const;
    void SetRadius(float radius);

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
};
