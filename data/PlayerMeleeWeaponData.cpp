/*
 * Adds a received melee weapon to the player's collection or, when it is already owned, raises its
 * level as a gift. The id must have a record in the melee table, and either outcome ends in one
 * save.
 */
#include "data/PlayerMeleeWeaponData.h"

#include <algorithm>

#include "core/DebugCustom.h"
#include "core/TextFormat.h"
#include "data/GameData.h"

const PlayerCollectionSlot _PlayerMeleeWeaponData::kSlot{
    &UserProfile::playerMeleeWeaponData, "player_melee_weapon_data",
    "JSON/New Player Data/new_player_melee_weapon_data", "PlayerMeleeWeapons=", "PlayerMeleeWeaponData="};

void _PlayerMeleeWeaponData::ReceiveNewMeleeWeapon(int id) {
    const StaticMeleeWeaponData* record =
        GameData::staticMeleeWeaponData ? GameData::staticMeleeWeaponData->Find(id) : nullptr;
    if (record == nullptr) {
        DebugCustom::LogError("[ReceiveNewMeleeWeapon] Key not found=" + std::to_string(id));
        return;
    }
    if (PlayerMeleeWeaponData* owned = Find(id)) {
        DebugCustom::Log(
            TextFormat::Format("[ReceiveNewMeleeWeapon] Player melee weapons key exist id={0}, increase level", id));
        // The top level is the count of upgrade entries: with 5 of them, level 4 rises to 5, not
        // 6.
        RaiseByGift(*owned, static_cast<int>(record->upgradeInfo.size()));
    } else {
        PlayerMeleeWeaponData weapon;
        weapon.id = id;
        weapon.level = 1;
        weapon.isNew = true;
        Set(id, weapon);
    }
    Save();
}
