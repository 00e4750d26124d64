#pragma once
// Switches the campaign's side spawns on or off when the hero walks in.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

class TriggerPointActiveAutoSpawn : public engine::Component {
public:
    bool isActiveAutoSpawn = true;

    static void DeclareFields(engine::Fields<TriggerPointActiveAutoSpawn>& f) {
        f.Add("isActiveAutoSpawn", &TriggerPointActiveAutoSpawn::isActiveAutoSpawn);
    }
    const char* TypeName() const override { return "TriggerPointActiveAutoSpawn"; }

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
