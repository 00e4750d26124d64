#pragma once
// The heroes the player owns, by hero id, with their levels.
#include <memory>

#include "core/Dictionary.h"
#include "core/JsonIO.h"
#include "data/PlayerCollectionStore.h"

struct PlayerDudodData {
    static constexpr const char* kJsonCounts[] = {"level"};
    int id = 0;
    int level = 1;
    bool operator==(const PlayerDudodData&) const = default;
};
JSON_RECORD(PlayerDudodData, id, level)

class _PlayerDudodData : public Dictionary<int, PlayerDudodData> {
public:
    static const PlayerCollectionSlot kSlot;

    // From the profile value "player_dudod_data" (see PlayerCollectionStore).
    static std::unique_ptr<_PlayerDudodData> Load(PlayerDataLoad* info = nullptr, bool logLoaded = true);

    // 1 (logged) for a hero the player does not have.
    int GetDudodLevel(int id) const;
    // Level + 1 and save; no upper bound here (the upgrade screen stops at the
    // table's top level). A missing hero is logged and nothing is saved.
    void IncreaseDudodLevel(int id);

    void Save() const;
};

inline void to_json(Json& j, const _PlayerDudodData& t) { j = static_cast<const Dictionary<int, PlayerDudodData>&>(t); }
inline void from_json(const Json& j, _PlayerDudodData& t) {
    j.get_to(static_cast<Dictionary<int, PlayerDudodData>&>(t));
}
