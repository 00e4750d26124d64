#pragma once
// The laser's flash: stays lit until told to go out.
#include "weapons/BaseMuzzle.h"

class MuzzleLaserGun : public BaseMuzzle {
public:
    static void DeclareFields(engine::Fields<MuzzleLaserGun>& f) { BaseMuzzle::DeclareFields(f); }
    const char* TypeName() const override { return "MuzzleLaserGun"; }
    void MuzzleUpdate() override {}
};
