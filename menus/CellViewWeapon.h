/*
 * Declares a list row that holds its scene parts and a shared pointer to the record it shows. The
 * parts are bound by name through DeclareFields, while the record comes at run time from SetData.
 * Both SetData and RefreshCellView end in the private Draw, which leaves the row as it is while no
 * record is bound.
 */
#pragma once
// A row of the weapon screen's recycling list: picture, name, level stars and
// the equipped, selected and new marks. Pressing it selects the weapon.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollCell.h"
#include "engine/ui/Text.h"
#include "menus/CellViewWeaponData.h"

class CellViewWeapon : public engine::ScrollCell {
public:
    engine::Ref<engine::Text> weaponName;
    engine::Ref<engine::Image> bg, imageWeapon;
    // Chosen by the record's state; one left unbound leaves the background unchanged.
    engine::SpritePtr bgSelected, bgUnselected, bgLock;
    // effectUpgrade is switched off and on again to replay, so it should hold an effect that
    // starts on activation.
    engine::Ref<engine::GameObject> labelEquipped, labelSelected, labelNew, effectUpgrade;
    engine::Ref<engine::Button> button;
    engine::Color colorWeaponNameSelected = engine::Color::White();
    engine::Color colorWeaponNameUnselected{0.78f, 0.82f, 0.86f, 1};
    engine::Color colorWeaponNameLocked{0.55f, 0.58f, 0.62f, 1};
    // In order from the first level: star i is lit while i is below the level.
    std::vector<engine::Ref<engine::GameObject>> levelStars;
    // Shared with whoever called SetData, so changes made there show at the next redraw; null
    // until then. It is not among the declared fields.
    std::shared_ptr<CellViewWeaponData> _data;

    static void DeclareFields(engine::Fields<CellViewWeapon>& f) {
        // These strings are the binding names; renaming one means changing the data that binds it
        // too.
        f.Add("weaponName", &CellViewWeapon::weaponName)
            .Add("bg", &CellViewWeapon::bg)
            .Add("imageWeapon", &CellViewWeapon::imageWeapon)
            .Add("bgSelected", &CellViewWeapon::bgSelected)
            .Add("bgUnselected", &CellViewWeapon::bgUnselected)
            .Add("bgLock", &CellViewWeapon::bgLock)
            .Add("labelEquipped", &CellViewWeapon::labelEquipped)
            .Add("labelSelected", &CellViewWeapon::labelSelected)
            .Add("labelNew", &CellViewWeapon::labelNew)
            .Add("effectUpgrade", &CellViewWeapon::effectUpgrade)
            .Add("button", &CellViewWeapon::button)
            .Add("colorWeaponNameSelected", &CellViewWeapon::colorWeaponNameSelected)
            .Add("colorWeaponNameUnselected", &CellViewWeapon::colorWeaponNameUnselected)
            .Add("colorWeaponNameLocked", &CellViewWeapon::colorWeaponNameLocked)
            .Add("levelStars", &CellViewWeapon::levelStars);
    }
    const char* TypeName() const override { return "CellViewWeapon"; }
    void Awake() override;
    void RefreshCellView() override;

    // Draws at once but leaves isUpgrading alone; the flash waits for RefreshCellView.
    void SetData(std::shared_ptr<CellViewWeaponData> data);
    void SelectWeaponCellView();

    // The name a row shows: the table's English name, or in Persian its term
    // when the name is one the game translates.
    static std::string DisplayName(const std::string& englishName, const std::string& language);

private:
    void Draw();
};
