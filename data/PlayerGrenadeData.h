#pragma once
// The grenades the player owns, by grenade id: level, stock and the "new"
// badge. Receive adds whatever it is given; only Consume floors at 0.
#include <memory>

#include "core/JsonIO.h"
#include "data/PlayerWeaponCollection.h"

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

class _PlayerGrenadeData : public PlayerWeaponCollection<_PlayerGrenadeData, PlayerGrenadeData> {
public:
    // Kept in the profile value "player_grenades_data" (see PlayerCollectionStore).
    static const PlayerCollectionSlot kSlot;

    int GetGrenadeLevel(int id) const { return LevelOf(id, "GetGrenadeLevel"); }  // 1 (logged) when not owned
    int GetQuantityHave(int id) const;                                            // 0 (logged) when not owned
    // Adds to an owned stock, or adds a grenade of the table at level 1,
    // marked new; an id of neither is logged. Saves in every case.
    void Receive(int id, int quantity);
    // Takes from the stock, not below 0; a grenade not owned is logged.
    // Saves in every case.
    void Consume(int id, int quantity);
    // Removes the entry and saves; a grenade not owned is logged, no save.
    void RemoveGrenade(int id);
    void IncreaseGrenadeLevel(int id) { RaiseLevel(id, "IncreaseGrenadeLevel"); }
};
