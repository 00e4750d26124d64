/*
 * Keeps the flight, contact and hit effect of BaseBullet and adds only the return to its own pool.
 */
#pragma once
// The Professor's satellite shot.
#include "battle/BaseBullet.h"
#include "weapons/BulletFields.h"

class BulletBossProfessor : public BaseBullet {
public:
    static void DeclareFields(engine::Fields<BulletBossProfessor>& f) { DeclareBulletFields(f); }
    const char* TypeName() const override { return "BulletBossProfessor"; }
    void Deactive() override;
};
