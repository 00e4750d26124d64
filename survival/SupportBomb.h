#pragma once
// A bomb run across the arena: the first use free, the second 20 gems.
#include "survival/BaseSupportItem.h"

class SupportBomb : public BaseSupportItem {
public:
    static void DeclareFields(engine::Fields<SupportBomb>& f) { BaseSupportItem::DeclareFields(f); }
    const char* TypeName() const override { return "SupportBomb"; }

    void Init() override;
    void Consume() override;
};
