#pragma once
// The hero's melee sensor: a trigger around him that keeps the list of close
// enemies whose kind can be struck, for the automatic melee strike.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"

class BaseUnit;
class Dudod;

class ColliderDetectNearbyEnemies : public engine::Component {
public:
    engine::Ref<Dudod> dudod;

    const char* TypeName() const override { return "ColliderDetectNearbyEnemies"; }
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    // The enemy behind the collider, when it counts for the sensor.
    BaseUnit* EnemyOf(engine::Collider2D* other) const;
};
