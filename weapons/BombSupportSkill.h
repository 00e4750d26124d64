/*
 * Narrows the support bomb in two places, which colliders it ignores and which pool takes it back;
 * the rest comes from BaseBombSupport.
 */
#pragma once
// The bomb-rain skill's bomb: falls through upper floors.
#include "weapons/BaseBombSupport.h"

class BombSupportSkill : public BaseBombSupport {
public:
    static void DeclareFields(engine::Fields<BombSupportSkill>& f) { BaseBombSupport::DeclareFields(f); }
    const char* TypeName() const override { return "BombSupportSkill"; }
    void Deactive() override;

protected:
    bool PassesThrough(engine::Collider2D* other) const override;
};
