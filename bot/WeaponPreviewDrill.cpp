/*
 * Puts weapons on a preview figure by id: Start either equips one from the environment and
 * switches the component off, or fills the list that Update then cycles through.
 */
#include "bot/WeaponPreviewDrill.h"

#include <cstdlib>
#include <string>

#include "engine/core/Time.h"

REGISTER_COMPONENT(WeaponPreviewDrill)

void WeaponPreviewDrill::Equip(DudodPreview* figure, int id) {
    if (!figure) return;
    // Ids split by range: 600 and up melee, 500 to 599 grenades, the rest guns.
    if (id >= 600) {
        figure->EquipMeleeWeapon(id);
    } else if (id >= 500) {
        figure->EquipGun(0);
        figure->EquipGrenade(id);
    } else {
        figure->EquipGun(id);
    }
}

void WeaponPreviewDrill::Start() {
    if (const char* one = std::getenv("GAME_PREVIEW_WEAPON")) {
        Equip(figure.get(), std::atoi(one));
        SetEnabled(false);
        return;
    }
    ids_ = {0, 1, 2, 3, 4, 5, 6, 7, 8, 100, 101, 102, 103, 104, 105, 106, 107, 108, 500, 501, 600, 601, 602};
}

void WeaponPreviewDrill::Update() {
    timer_ -= engine::Time::deltaTime;
    // timer_ starts at 0, so the first weapon comes on the first Update.
    if (timer_ > 0 || ids_.empty()) return;
    timer_ = secondsEach;
    Equip(figure.get(), ids_[next_]);
    next_ = (next_ + 1) % ids_.size();
}
