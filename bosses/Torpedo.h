#pragma once
// The submarine's straight torpedo, fired along its right axis at the
// boat's water line; pooled.
#include "battle/BaseBullet.h"
#include "engine/core/ComponentRegistry.h"
#include "weapons/BulletFields.h"

class Torpedo : public BaseBullet {
public:
    static void DeclareFields(engine::Fields<Torpedo>& f) { DeclareBulletFields(f); }
    const char* TypeName() const override { return "Torpedo"; }

    void SpawnHitEffect() override;
    void Deactive() override;
};
