#pragma once
// The grenades the player owns, by grenade id: level, stock and the "new"
// badge. Receive adds whatever it is given; only Consume floors at 0.
#include <memory>

#include "core/Dictionary.h"
#include "core/JsonIO.h"
#include "data/PlayerCollectionStore.h"

struct PlayerGrenadeData {
    static constexpr const char* kJsonCounts[] = {"level", "quantity"};
    int id = 0;
    int level = 1;
    int quantity = 0;
    bool isNew = false;

    PlayerGrenadeData() = default;
    PlayerGrenadeData(int id_, int level_, int quantity_) : id(id_), level(level_), quantity(quantity_) {}
    bool operator==(const PlayerGrenadeData&) const = default;
};
JSON_RECORD(PlayerGrenadeData, id, level, quantity, isNew)

class _PlayerGrenadeData : public Dictionary<int, PlayerGrenadeData> {
public:
    static const PlayerCollectionSlot kSlot;

    // From the profile value "player_grenades_data" (see PlayerCollectionStore).
    static std::unique_ptr<_PlayerGrenadeData> Load(PlayerDataLoad* info = nullptr, bool logLoaded = true);

    int GetGrenadeLevel(int id) const;  // 1 (logged) when not owned
    int GetQuantityHave(int id) const;  // 0 (logged) when not owned
    // Adds to an owned stock, or adds a grenade of the table at level 1,
    // marked new; an id of neither is logged. Saves in every case.
    void Receive(int id, int quantity);
    // Takes from the stock, not below 0; a grenade not owned is logged.
    // Saves in every case.
    void Consume(int id, int quantity);
    // Removes the entry and saves; a grenade not owned is logged, no save.
    void RemoveGrenade(int id);
    void IncreaseGrenadeLevel(int id);
    void SetNew(int id, bool isNew);

    void Save() const;
};

inline void to_json(Json& j, const _PlayerGrenadeData& t) {
    j = static_cast<const Dictionary<int, PlayerGrenadeData>&>(t);
}
inline void from_json(const Json& j, _PlayerGrenadeData& t) {
    j.get_to(static_cast<Dictionary<int, PlayerGrenadeData>&>(t));
}
