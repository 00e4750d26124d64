/*
 * Chooses the pack's sprite from `day` at the first Show() and ignores later calls, so `day` must
 * be set before that; SetSkin can still change the picture directly, and weekdays outside 0 to 5
 * get skinShockingSale.
 */
#include "menus/SpecialOfferPackView.h"

REGISTER_COMPONENT(SpecialOfferPackView)

const engine::SpritePtr& SpecialOfferPackView::Skin(int weekday) const {
    switch (weekday) {
        case 0: return skinUpgradeEnthusiast;
        case 1: return skinEverybodyFavorite;
        case 2: return skinDragonBreath;
        case 3: return skinLetThereBeFire;
        case 4: return skinSnippingForDummies;
        case 5: return skinTaserLaser;
        default: return skinShockingSale;
    }
}

void SpecialOfferPackView::SetSkin(int weekday) {
    if (pack) pack->sprite = Skin(weekday);
}

void SpecialOfferPackView::Show() {
    if (isSetSkinDone) return;
    isSetSkinDone = true;
    SetSkin(day);
}
