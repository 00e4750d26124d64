#pragma once
// A health pack; the hero decides how much it heals.
#include "battle/BaseItemDrop.h"

class ItemDropHealth : public BaseItemDrop {
public:
    const char* TypeName() const override { return "ItemDropHealth"; }
    void Deactive() override;
};
