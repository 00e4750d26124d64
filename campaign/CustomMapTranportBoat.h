#pragma once
// A boat waiting at a shore: the hero boards it on contact and rides it to
// the stop point, where the boat lets him off.
#include "campaign/BaseCustomMap.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/Transform.h"

class RubberBoat;

class CustomMapTranportBoat : public BaseCustomMap {
public:
    engine::TemplateRef boatPrefab;
    engine::Ref<engine::Transform> stopPoint;
    engine::Ref<RubberBoat> boat;

    static void DeclareFields(engine::Fields<CustomMapTranportBoat>& f) {
        f.Add("boatPrefab", &CustomMapTranportBoat::boatPrefab).Add("stopPoint", &CustomMapTranportBoat::stopPoint);
    }
    const char* TypeName() const override { return "CustomMapTranportBoat"; }

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
