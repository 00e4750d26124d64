/*
 * Fills a weapon row from a record shared with its owner and reports a press on it. SetData binds
 * a record and draws it, while RefreshCellView redraws the bound one and also plays a pending
 * upgrade effect. A press goes out as an event carrying the record; the row does not change the
 * selection itself.
 */
#include "menus/CellViewWeapon.h"

#include <map>

#include "core/DisplayText.h"
#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "engine/text/Localization.h"

REGISTER_COMPONENT(CellViewWeapon)

std::string CellViewWeapon::DisplayName(const std::string& englishName, const std::string& language) {
    // Keys must match the table's English names exactly, spaces and hyphens included; a name
    // without an entry is shown untranslated even in Persian.
    static const std::map<std::string, const char*> kTerms = {
        {"UZI", "PlayerWeapon.UZIName"},
        {"M4 CQB", "PlayerWeapon.M4-CQBName"},
        {"SCAR H", "PlayerWeapon.SCAR-HName"},
        {"AWP", "PlayerWeapon.AWPName"},
        {"SHOTGUN", "PlayerWeapon.SHOTGUNName"},
        {"P100", "PlayerWeapon.P100Name"},
        {"BULLPUP", "PlayerWeapon.BULLPUPName"},
        {"SNIPER RIFLE", "PlayerWeapon.SNIPER-RIFLEName"},
        {"TESLA MINI", "PlayerWeapon.TESLA-MININame"},
        {"SPREAD", "PlayerWeapon.SPREADName"},
        {"ROCKET CHASER", "PlayerWeapon.ROCKET-CHASERName"},
        {"FAMAS", "PlayerWeapon.FAMASName"},
        {"LASER", "PlayerWeapon.LASERName"},
        {"SPLIT", "PlayerWeapon.SPLITName"},
        {"FIRE BALL", "PlayerWeapon.FIRE-BALLName"},
        {"TESLA", "PlayerWeapon.TESLAName"},
        {"KAME POWER", "PlayerWeapon.KAME-POWERName"},
        {"FLAME", "PlayerWeapon.FLAMEName"},
        {"F1-NADE", "PlayerWeapon.F1-NADEName"},
        {"KNIFE", "PlayerWeapon.KnifeName"},
        {"PANUBG", "PlayerWeapon.PANUBGName"},
        {"GUITAR", "PlayerWeapon.GUITARName"},
    };
    if (language != engine::Localization::kPersian) return englishName;
    auto it = kTerms.find(englishName);
    if (it == kTerms.end()) return englishName;
    return engine::Localization::GetTranslation(it->second, language);
}

void CellViewWeapon::Awake() {
    if (button) button->onClick.AddListener([this] { SelectWeaponCellView(); });
}

void CellViewWeapon::SetData(std::shared_ptr<CellViewWeaponData> data) {
    _data = std::move(data);
    Draw();
}

void CellViewWeapon::RefreshCellView() {
    Draw();
    if (_data && _data->isUpgrading) {
        // Cleared before the effect starts, so one upgrade flashes once however many redraws
        // follow.
        _data->isUpgrading = false;
        if (effectUpgrade) {
            effectUpgrade->SetActive(false);  // restarts its clip
            effectUpgrade->SetActive(true);
        }
    }
}

void CellViewWeapon::Draw() {
    if (!_data) return;
    const CellViewWeaponData& d = *_data;
    if (imageWeapon) {
        imageWeapon->sprite = d.weaponImage;
        // A record without a picture hides the image, so a reused row does not show the former
        // weapon's.
        imageWeapon->gameObject()->SetActive(d.weaponImage != nullptr);
        if (d.weaponImage) imageWeapon->SetNativeSize();
    }
    DisplayText::Set(weaponName.get(), DisplayName(d.weaponName, engine::Localization::CurrentLanguage()));
    if (labelEquipped) labelEquipped->SetActive(d.isEquipped);
    if (labelSelected) labelSelected->SetActive(d.isSelected);
    if (labelNew) labelNew->SetActive(d.isNew);
    // Selected wins over locked: a locked weapon that is selected gets the selected background,
    // and its name colour below follows the same order.
    engine::SpritePtr back = d.isSelected ? bgSelected : d.isLock ? bgLock : bgUnselected;
    // With no sprite bound for the state, the present background stays.
    if (bg && back) bg->sprite = back;
    if (weaponName)
        weaponName->color = d.isSelected ? colorWeaponNameSelected
                            : d.isLock   ? colorWeaponNameLocked
                                         : colorWeaponNameUnselected;
    // Level 2 lights stars 0 and 1 and puts the others out; level 0 lights none.
    for (size_t i = 0; i < levelStars.size(); ++i)
        if (levelStars[i]) levelStars[i]->SetActive(static_cast<int>(i) < d.level);
}

void CellViewWeapon::SelectWeaponCellView() {
    if (!_data) return;
    // Hides only the mark; isNew in the record is not touched here, and the next Draw goes by it
    // again.
    if (labelNew) labelNew->SetActive(false);
    auto data = _data;  // the list may rebind this row while the notice runs
    EventDispatcher::Instance()->PostEvent(EventID::SelectWeaponCellView, this, *data);
    // The tutorial steps are posted after the selection event, so its listeners have been told of
    // the weapon first.
    if (GameData::isShowingTutorial) {
        if (data->id == 0) EventDispatcher::Instance()->PostEvent(EventID::SubStepSelectUzi, this);
        if (data->id == 107) EventDispatcher::Instance()->PostEvent(EventID::SubStepSelectKame, this);
    }
}
