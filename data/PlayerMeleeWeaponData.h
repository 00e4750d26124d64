#pragma once
// The melee weapons the player owns, by id: level and the "new" badge.
#include <memory>

#include "core/Dictionary.h"
#include "core/JsonIO.h"
#include "data/PlayerCollectionStore.h"

struct PlayerMeleeWeaponData {
    static constexpr const char* kJsonCounts[] = {"level"};
    int id = 0;
    int level = 1;
    bool isNew = false;
    bool operator==(const PlayerMeleeWeaponData&) const = default;
};
JSON_RECORD(PlayerMeleeWeaponData, id, level, isNew)

class _PlayerMeleeWeaponData : public Dictionary<int, PlayerMeleeWeaponData> {
public:
    static const PlayerCollectionSlot kSlot;

    // From the profile value "player_melee_weapon_data" (see PlayerCollectionStore).
    static std::unique_ptr<_PlayerMeleeWeaponData> Load(PlayerDataLoad* info = nullptr, bool logLoaded = true);

    // A weapon bought or given: added at level 1 and marked new, or, when
    // owned, raised two levels within its top level. Unknown to the melee
    // table: logged, nothing changes.
    void ReceiveNewMeleeWeapon(int id);
    int GetMeleeWeaponLevel(int id) const;  // 1 (logged) when not owned
    void IncreaseMeleeWeaponLevel(int id);  // no upper bound here
    void SetNew(int id, bool isNew);

    void Save() const;
};

inline void to_json(Json& j, const _PlayerMeleeWeaponData& t) {
    j = static_cast<const Dictionary<int, PlayerMeleeWeaponData>&>(t);
}
inline void from_json(const Json& j, _PlayerMeleeWeaponData& t) {
    j.get_to(static_cast<Dictionary<int, PlayerMeleeWeaponData>&>(t));
}
