#pragma once
// The melee weapons the player owns, by id: level and the "new" badge.
#include <memory>

#include "core/JsonIO.h"
#include "data/PlayerWeaponCollection.h"

struct PlayerMeleeWeaponData {
    static constexpr const char* kJsonCounts[] = {"level"};
    int id = 0;
    int level = 1;
    bool isNew = false;
    bool operator==(const PlayerMeleeWeaponData&) const = default;
};
JSON_RECORD(PlayerMeleeWeaponData, id, level, isNew)

class _PlayerMeleeWeaponData : public PlayerWeaponCollection<_PlayerMeleeWeaponData, PlayerMeleeWeaponData> {
public:
    // Kept in the profile value "player_melee_weapon_data" (see PlayerCollectionStore).
    static const PlayerCollectionSlot kSlot;

    // A weapon bought or given: added at level 1 and marked new, or, when
    // owned, raised two levels within its top level. Unknown to the melee
    // table: logged, nothing changes.
    void ReceiveNewMeleeWeapon(int id);
    int GetMeleeWeaponLevel(int id) const { return LevelOf(id, "GetMeleeWeaponLevel"); }   // 1 (logged) when not owned
    void IncreaseMeleeWeaponLevel(int id) { RaiseLevel(id, "IncreaseMeleeWeaponLevel"); }  // no upper bound here
};
