#pragma once
// The military base's trigger, on a child of the base: the hero's arrival
// raises the base's alarm.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

class MilitaryBase;

class MilitaryBaseSensor : public engine::Component {
public:
    static void DeclareFields(engine::Fields<MilitaryBaseSensor>&) {}
    const char* TypeName() const override { return "MilitaryBaseSensor"; }
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    MilitaryBase* office_ = nullptr;
};
