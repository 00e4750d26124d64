/*
 * Draws one weapon tab and announces presses on it. A press does not change the tab's look; it
 * posts an event, and the screen that handles it calls Highlight back on its tabs. The caption
 * picture depends on both the highlight and the language, so highlighted_ is remembered for
 * redrawing after either changes. The dot is worked out from the player's collections on request.
 */
#include "menus/UpgradeTab.h"

#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "data/PlayerGrenadeData.h"
#include "data/PlayerGunData.h"
#include "data/PlayerMeleeWeaponData.h"
#include "data/StaticGunData.h"
#include "engine/text/Localization.h"

REGISTER_COMPONENT(UpgradeTab)

namespace {

bool IsSpecialGun(int id) {
    const StaticGunData* g = GameData::staticGunData ? GameData::staticGunData->Find(id) : nullptr;
    // A gun the table does not list is sorted by its id: 100 and above counts as special.
    return g ? g->isSpecialGun : id >= 100;
}

}  // namespace

void UpgradeTab::Awake() {
    if (button) button->onClick.AddListener([this] { OnClick(); });
}

void UpgradeTab::OnClick() {
    // Posting a copy means a listener that writes to the value cannot change this tab's own kind.
    WeaponTab t = tab;
    EventDispatcher::Instance()->PostEvent(EventID::SwichTabUpgradeWeapon, this, t);
}

void UpgradeTab::Highlight(bool on) {
    // Stored first, because OnlanguageChange below picks the caption picture by it.
    highlighted_ = on;
    if (bg) {
        if (auto s = on ? bgSelect : bgUnselect) {
            bg->sprite = s;
            bg->SetNativeSize();
        }
    }
    OnlanguageChange();
}

void UpgradeTab::OnlanguageChange() {
    if (!label) return;
    const std::string& lang = engine::Localization::CurrentLanguage();
    engine::SpritePtr s;
    if (lang == engine::Localization::kEnglish) s = highlighted_ ? labelSelect : labelUnselect;
    if (lang == engine::Localization::kPersian) s = highlighted_ ? labelSelectFa : labelUnselectFa;
    // A language other than these two, or a picture not assigned, leaves the caption as it was.
    if (!s) return;
    label->sprite = s;
    label->SetNativeSize();
}

bool UpgradeTab::HasNew(WeaponTab tab) {
    switch (tab) {
        case WeaponTab::Rifle:
        case WeaponTab::Special:
            if (!GameData::playerGuns) return false;
            // Both gun tabs share one collection, so a new gun counts just when its kind matches
            // the tab asked about: a new special gun lights Special and not Rifle.
            for (const auto& [id, g] : *GameData::playerGuns)
                if (g.isNew && IsSpecialGun(id) == (tab == WeaponTab::Special)) return true;
            return false;
        case WeaponTab::Grenade:
            if (!GameData::playerGrenades) return false;
            for (const auto& [id, g] : *GameData::playerGrenades)
                if (g.isNew) return true;
            return false;
        case WeaponTab::MeleeWeapon:
            if (!GameData::playerMeleeWeapons) return false;
            for (const auto& [id, g] : *GameData::playerMeleeWeapons)
                if (g.isNew) return true;
            return false;
        default: return false;
    }
}

void UpgradeTab::UpdateNotification() {
    if (notification) notification->SetActive(HasNew(tab));
}
