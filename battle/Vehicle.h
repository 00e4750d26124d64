#pragma once
// The base of rideable units (the boat). The guns ask a vehicle for the unit
// seated in it, so a gun carried on a boat still names the hero.
#include "battle/BaseUnit.h"
#include "battle/UnitKinds.h"

class Vehicle : public BaseUnit {
public:
    float fuel = 0;
    bool infinityFuel = true;

    // The unit seated in the vehicle, or none.
    virtual BaseUnit* Player() const = 0;
    void Idle() override = 0;
    virtual void GetIn(Dudod* dudod) = 0;
    virtual void GetOut() = 0;

    const char* TypeName() const override { return "Vehicle"; }
};
