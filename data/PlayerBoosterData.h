#pragma once
// The boosters the player owns, by kind (stored by member name). Receive adds
// whatever it is given, adding a missing kind; only Consume floors at 0.
#include <memory>

#include "core/Dictionary.h"
#include "core/JsonIO.h"
#include "data/BoosterType.h"
#include "data/PlayerCollectionStore.h"

class _PlayerBoosterData : public Dictionary<BoosterType, int> {
public:
    static const PlayerCollectionSlot kSlot;

    // From the profile value "player_booster_data" (see PlayerCollectionStore).
    static std::unique_ptr<_PlayerBoosterData> Load(PlayerDataLoad* info = nullptr, bool logLoaded = true);

    int GetQuantityHave(BoosterType type) const;  // 0 (logged) for a kind without an entry
    // A missing kind is logged, then added with the value. Saves.
    void Receive(BoosterType type, int value);
    // A missing kind is logged. Saves in every case.
    void Consume(BoosterType type, int value);

    void Save() const;
};

inline void to_json(Json& j, const _PlayerBoosterData& t) { j = static_cast<const Dictionary<BoosterType, int>&>(t); }
inline void from_json(const Json& j, _PlayerBoosterData& t) { j.get_to(static_cast<Dictionary<BoosterType, int>&>(t)); }
