#pragma once
// One picture of the Sunday offer's popup: the pack of a weekday, its look
// picked once by the day.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

class SpecialOfferPackView : public engine::Component {
public:
    int day = 0;  // Sunday 0 ... Saturday 6
    engine::Ref<engine::Image> pack;
    // The look of each pack.
    engine::SpritePtr skinEverybodyFavorite, skinDragonBreath, skinLetThereBeFire, skinSnippingForDummies,
        skinTaserLaser, skinShockingSale, skinUpgradeEnthusiast;
    bool isSetSkinDone = false;

    static void DeclareFields(engine::Fields<SpecialOfferPackView>& f) {
        f.Add("day", &SpecialOfferPackView::day)
            .Add("pack", &SpecialOfferPackView::pack)
            .Add("skinEverybodyFavorite", &SpecialOfferPackView::skinEverybodyFavorite)
            .Add("skinDragonBreath", &SpecialOfferPackView::skinDragonBreath)
            .Add("skinLetThereBeFire", &SpecialOfferPackView::skinLetThereBeFire)
            .Add("skinSnippingForDummies", &SpecialOfferPackView::skinSnippingForDummies)
            .Add("skinTaserLaser", &SpecialOfferPackView::skinTaserLaser)
            .Add("skinShockingSale", &SpecialOfferPackView::skinShockingSale)
            .Add("skinUpgradeEnthusiast", &SpecialOfferPackView::skinUpgradeEnthusiast);
    }
    const char* TypeName() const override { return "SpecialOfferPackView"; }

    // The day's look, once.
    void Show();
    void SetSkin(int weekday);
    const engine::SpritePtr& Skin(int weekday) const;
};
