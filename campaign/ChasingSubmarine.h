#pragma once
// A pursuer behind the player's boat: it keeps `offset` behind and closes
// in by one unit at every obstacle the boat hits; the boat's stop, or any
// trigger contact, puts it back to its default distance.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

class ChasingSubmarine : public engine::Component {
public:
    float defaultOffset = 7.5f;
    float offset = 7.5f;

    static void DeclareFields(engine::Fields<ChasingSubmarine>& f) {
        f.Add("defaultOffset", &ChasingSubmarine::defaultOffset).Add("offset", &ChasingSubmarine::offset);
    }
    const char* TypeName() const override { return "ChasingSubmarine"; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void GetCloser() { offset -= 1; }
    void Stop() { offset = defaultOffset; }
};
