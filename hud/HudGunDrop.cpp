/*
 * Fills and shows a popup that names a gun. Init connects the close button, Open loads the
 * picture, looks the gun up in the static gun table and shows the popup, and Close hides it. The
 * id is kept in gunID so that a language change can translate the name again without a new Open.
 */
#include "hud/HudGunDrop.h"

#include <string>

#include "core/DebugCustom.h"
#include "core/DisplayText.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "data/GameData.h"
#include "data/GameResourcesUtils.h"
#include "engine/text/Localization.h"

REGISTER_COMPONENT(HudGunDrop)

const char* HudGunDrop::NameTerm(int id) {
    // Known ids fall into three groups: 0 to 8, 100 to 108 and 600 to 602. The terms are lookup
    // keys for the translation table, so their spelling must match it exactly. Null tells
    // OnLanguageChanges to leave the text alone.
    switch (id) {
        case 0: return "PlayerWeapon.UZIName";
        case 1: return "PlayerWeapon.M4-CQBName";
        case 2: return "PlayerWeapon.SCAR-HName";
        case 3: return "PlayerWeapon.AWPName";
        case 4: return "PlayerWeapon.SHOTGUNName";
        case 5: return "PlayerWeapon.P100Name";
        case 6: return "PlayerWeapon.BULLPUPName";
        case 7: return "PlayerWeapon.SNIPER-RIFLEName";
        case 8: return "PlayerWeapon.TESLA-MININame";
        case 100: return "PlayerWeapon.SPREADName";
        case 101: return "PlayerWeapon.ROCKET-CHASERName";
        case 102: return "PlayerWeapon.FAMASName";
        case 103: return "PlayerWeapon.LASERName";
        case 104: return "PlayerWeapon.SPLITName";
        case 105: return "PlayerWeapon.FIRE-BALLName";
        case 106: return "PlayerWeapon.TESLAName";
        case 107: return "PlayerWeapon.KAME-POWERName";
        case 108: return "PlayerWeapon.FLAMEName";
        case 600: return "PlayerWeapon.KnifeName";
        case 601: return "PlayerWeapon.PANUBGName";
        case 602: return "PlayerWeapon.GUITARName";
        default: return nullptr;
    }
}

void HudGunDrop::Init() {
    if (btnClose) btnClose->onClick.AddListener([this] { Close(); });
}

// The picture is set from the id before the table is consulted. An id without a row is logged and
// gets an empty name, yet the popup still opens.
void HudGunDrop::Open(int gunId) {
    if (gunImage) {
        gunImage->sprite = engine::Sprite::Load(GameResourcesUtils::GetGunImagePath(gunId));
        gunImage->SetNativeSize();
    }
    const StaticGunData* row = GameData::staticGunData ? GameData::staticGunData->GetData(gunId) : nullptr;
    if (row) {
        // Must be stored before OnLanguageChanges, which takes its id from the field.
        gunID = gunId;
        // A fallback in capitals, from the table. For id 7 the translation of
        // "PlayerWeapon.SNIPER-RIFLEName" then replaces it; an id in the table but without a term
        // keeps this text.
        if (gunName) DisplayText::Set(gunName.get(), DisplayText::ToUpper(row->gunName));
        OnLanguageChanges();
    } else {
        DebugCustom::LogError("Invalid gun id=" + std::to_string(gunId));
        if (gunName) DisplayText::Set(gunName.get(), "");
    }
    // The hero's behaviour and the units stop with the kernel's unit switch.
    if (popup) popup->SetActive(true);
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfx(StaticValue::SOUND_SFX_SHOW_DIALOG);
}

void HudGunDrop::Close() {
    if (popup) popup->SetActive(false);
}

// Before the first Open gunID is -1 unless the fields set it, and that has no term, so nothing is
// written.
void HudGunDrop::OnLanguageChanges() {
    const char* term = NameTerm(gunID);
    if (term && gunName) DisplayText::Set(gunName.get(), engine::Localization::GetTranslation(term));
}
