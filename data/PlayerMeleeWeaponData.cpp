#include "data/PlayerMeleeWeaponData.h"

#include <algorithm>

#include "core/DebugCustom.h"
#include "core/TextFormat.h"
#include "data/GameData.h"

const PlayerCollectionSlot _PlayerMeleeWeaponData::kSlot{
    &UserProfile::playerMeleeWeaponData, "player_melee_weapon_data",
    "JSON/New Player Data/new_player_melee_weapon_data", "PlayerMeleeWeapons=", "PlayerMeleeWeaponData="};

std::unique_ptr<_PlayerMeleeWeaponData> _PlayerMeleeWeaponData::Load(PlayerDataLoad* info, bool logLoaded) {
    return PlayerCollectionStore::Load<_PlayerMeleeWeaponData>(kSlot, info, logLoaded);
}

void _PlayerMeleeWeaponData::Save() const { PlayerCollectionStore::Save(kSlot, *this); }

void _PlayerMeleeWeaponData::ReceiveNewMeleeWeapon(int id) {
    const StaticMeleeWeaponData* record =
        GameData::staticMeleeWeaponData ? GameData::staticMeleeWeaponData->Find(id) : nullptr;
    if (record == nullptr) {
        DebugCustom::LogError("[ReceiveNewMeleeWeapon] Key not found=" + std::to_string(id));
        return;
    }
    if (PlayerMeleeWeaponData* owned = Find(id)) {
        DebugCustom::Log(TextFormat::Format(
            "[ReceiveNewMeleeWeapon] Player melee weapons key exist id={0}, increase level", id));
        const int top = static_cast<int>(record->upgradeInfo.size());
        const int raised = std::max(1, std::min(owned->level + 2, top));
        // A weapon above its table's top level (older table) is not lowered by a gift.
        if (raised > owned->level) owned->level = raised;
    } else {
        PlayerMeleeWeaponData weapon;
        weapon.id = id;
        weapon.level = 1;
        weapon.isNew = true;
        Set(id, weapon);
    }
    Save();
}

int _PlayerMeleeWeaponData::GetMeleeWeaponLevel(int id) const {
    if (const PlayerMeleeWeaponData* weapon = Find(id)) return weapon->level;
    DebugCustom::LogError("[GetMeleeWeaponLevel] Key not found=" + std::to_string(id));
    return 1;
}

void _PlayerMeleeWeaponData::IncreaseMeleeWeaponLevel(int id) {
    PlayerMeleeWeaponData* weapon = Find(id);
    if (weapon == nullptr) {
        DebugCustom::Log("[IncreaseMeleeWeaponLevel] Key not found=" + std::to_string(id));
        return;
    }
    weapon->level++;
    Save();
}

void _PlayerMeleeWeaponData::SetNew(int id, bool isNew) {
    PlayerMeleeWeaponData* weapon = Find(id);
    if (weapon == nullptr) {
        DebugCustom::Log("[SetNew] Key not found=" + std::to_string(id));
        return;
    }
    weapon->isNew = isNew;
    Save();
}
