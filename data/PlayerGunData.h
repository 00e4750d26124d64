#pragma once
// The guns the player owns, by gun id: level, special-gun ammunition and the
// "new" badge of the weapon list.
#include <memory>

#include "core/Dictionary.h"
#include "core/JsonIO.h"
#include "data/PlayerCollectionStore.h"

struct PlayerGunData {
    static constexpr const char* kJsonCounts[] = {"level", "ammo"};
    int id = 0;
    int level = 1;
    int ammo = 0;  // special guns only; normal guns keep 0
    bool isNew = false;
    bool operator==(const PlayerGunData&) const = default;
};
JSON_RECORD(PlayerGunData, id, level, ammo, isNew)

class _PlayerGunData : public Dictionary<int, PlayerGunData> {
public:
    static const PlayerCollectionSlot kSlot;

    // From the profile value "player_gun_data" (see PlayerCollectionStore).
    static std::unique_ptr<_PlayerGunData> Load(PlayerDataLoad* info = nullptr, bool logLoaded = true);

    // A gun bought or given. Not owned: added at level 1, marked new, a
    // special gun with its level-1 ammunition. Owned: its gem value from the
    // hub's gunValueGem is paid instead (with the purchase sound), or, without
    // one, it rises two levels within its top level. Unknown to the gun table:
    // logged, nothing changes.
    void ReceiveNewGun(int id);

    int GetGunAmmo(int id) const;  // 0 (logged) when not owned
    void SetGunAmmo(int id, int ammo);
    int GetGunLevel(int id) const;  // 1 (logged) when not owned
    void IncreaseGunLevel(int id);  // no upper bound here
    void SetNew(int id, bool isNew);

    // Owned guns by their table record's kind; ids without a record count
    // for neither (the table logs them).
    int GetNumberOfNormalGun() const;
    int GetNumberOfSpecialGun() const;

    void Save() const;
};

inline void to_json(Json& j, const _PlayerGunData& t) { j = static_cast<const Dictionary<int, PlayerGunData>&>(t); }
inline void from_json(const Json& j, _PlayerGunData& t) { j.get_to(static_cast<Dictionary<int, PlayerGunData>&>(t)); }
