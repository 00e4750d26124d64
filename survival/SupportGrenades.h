#pragma once
// Ten grenades for 5000 coins, twice per battle. They go to the player's
// stock of the equipped grenade, the one the hero throws, and ten more into
// the hero's hand (the hero answers UseSupportItemGrenade).
#include "survival/BaseSupportItem.h"

class SupportGrenades : public BaseSupportItem {
public:
    static void DeclareFields(engine::Fields<SupportGrenades>& f) { BaseSupportItem::DeclareFields(f); }
    const char* TypeName() const override { return "SupportGrenades"; }

    void Init() override;
    void Consume() override;
    // The grenade id the hero throws: the equipped one.
    static int EquippedGrenadeId();
};
