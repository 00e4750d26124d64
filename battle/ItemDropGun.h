#pragma once
// A special gun on the ground, showing the gun it gives. Gun drops vanish
// when a survival wave is completed.
#include "battle/BaseItemDrop.h"

class ItemDropGun : public BaseItemDrop {
public:
    engine::Ref<engine::SpriteRenderer> gunImage;

    static void DeclareFields(engine::Fields<ItemDropGun>& f);
    const char* TypeName() const override { return "ItemDropGun"; }

    // The gun id a drop kind shows; -1 for a kind that is not a gun.
    static int GunIdOf(ItemDropType type);

    void Awake() override;
    void Active(const ItemDropData& data, engine::Vector2 position) override;
    void Deactive() override;
};
