#pragma once
// The booster kinds chosen for the next campaign battle, one entry per kind.
// The booster selection edits the list in place and saves it at battle start.
#include <memory>
#include <vector>

#include "core/JsonIO.h"
#include "data/BoosterType.h"
#include "data/PlayerCollectionStore.h"

class _PlayerSelectingBooster : public std::vector<BoosterType> {
public:
    using std::vector<BoosterType>::vector;

    static const PlayerCollectionSlot kSlot;

    // From the profile value "player_selecting_booster" (see PlayerCollectionStore).
    static std::unique_ptr<_PlayerSelectingBooster> Load(PlayerDataLoad* info = nullptr, bool logLoaded = true);

    void Save() const;
};

inline void to_json(Json& j, const _PlayerSelectingBooster& t) { j = static_cast<const std::vector<BoosterType>&>(t); }
inline void from_json(const Json& j, _PlayerSelectingBooster& t) {
    j.get_to(static_cast<std::vector<BoosterType>&>(t));
}
