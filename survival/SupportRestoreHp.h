#pragma once
// A full heal: the first use free, the second 40 gems.
#include "survival/BaseSupportItem.h"

class SupportRestoreHp : public BaseSupportItem {
public:
    static void DeclareFields(engine::Fields<SupportRestoreHp>& f) { BaseSupportItem::DeclareFields(f); }
    const char* TypeName() const override { return "SupportRestoreHp"; }

    void Init() override;
    void Consume() override;
};
