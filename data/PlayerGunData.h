#pragma once
// The guns the player owns, by gun id: level, special-gun ammunition and the
// "new" badge of the weapon list.
#include <memory>

#include "core/JsonIO.h"
#include "data/PlayerWeaponCollection.h"

struct PlayerGunData {
    static constexpr const char* kJsonCounts[] = {"level", "ammo"};
    int id = 0;
    int level = 1;
    int ammo = 0;  // special guns only; normal guns keep 0
    bool isNew = false;
    bool operator==(const PlayerGunData&) const = default;
};
JSON_RECORD(PlayerGunData, id, level, ammo, isNew)

class _PlayerGunData : public PlayerWeaponCollection<_PlayerGunData, PlayerGunData> {
public:
    // Kept in the profile value "player_gun_data" (see PlayerCollectionStore).
    static const PlayerCollectionSlot kSlot;

    // A gun bought or given. Not owned: added at level 1, marked new, a
    // special gun with its level-1 ammunition. Owned: its gem value from the
    // hub's gunValueGem is paid instead (with the purchase sound), or, without
    // one, it rises two levels within its top level. Unknown to the gun table:
    // logged, nothing changes.
    void ReceiveNewGun(int id);

    int GetGunAmmo(int id) const;  // 0 (logged) when not owned
    void SetGunAmmo(int id, int ammo);
    int GetGunLevel(int id) const { return LevelOf(id, "GetGunLevel"); }   // 1 (logged) when not owned
    void IncreaseGunLevel(int id) { RaiseLevel(id, "IncreaseGunLevel"); }  // no upper bound here

    // Owned guns by their table record's kind; ids without a record count
    // for neither (the table logs them).
    int GetNumberOfNormalGun() const;
    int GetNumberOfSpecialGun() const;
};
