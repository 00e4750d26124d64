#pragma once
// The sniper rifle's bullet: pierces exactly as the AWP's does (100 %, 85 %,
// 59.5 % of the shot's damage, three units at most); a kind of its own for its
// pool and template.
#include "weapons/BulletAWP.h"

class BulletSniperRifle : public BulletAWP {
public:
    static void DeclareFields(engine::Fields<BulletSniperRifle>& f) { DeclareBulletFields(f); }
    const char* TypeName() const override { return "BulletSniperRifle"; }

protected:
    void StoreInPool() override;
};
