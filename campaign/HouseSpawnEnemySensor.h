#pragma once
// The house's trigger: the hero's arrival opens the house on the parent.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

class HouseSpawnEnemySensor : public engine::Component {
public:
    static void DeclareFields(engine::Fields<HouseSpawnEnemySensor>&) {}
    const char* TypeName() const override { return "HouseSpawnEnemySensor"; }
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
