#pragma once
// Makes a whole stage a boat ride: the boat is made at the map's spawn
// point and becomes the player's unit, with the equipped hero on its seat.
#include "campaign/BaseCustomMap.h"
#include "engine/core/TemplateRef.h"

class RubberBoat;

class CustomMapRacingBoat : public BaseCustomMap {
public:
    engine::TemplateRef boatPrefab;
    bool isBoatAutoMoveFirst = true;

    static void DeclareFields(engine::Fields<CustomMapRacingBoat>& f) {
        f.Add("boatPrefab", &CustomMapRacingBoat::boatPrefab)
            .Add("isBoatAutoMoveFirst", &CustomMapRacingBoat::isBoatAutoMoveFirst);
    }
    const char* TypeName() const override { return "CustomMapRacingBoat"; }

    using BaseCustomMap::Init;
    void Init(Map* map) override;

    RubberBoat* Boat() const { return boat_.get(); }

private:
    engine::Ref<RubberBoat> boat_;
};
