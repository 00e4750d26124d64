#pragma once
// The player's rank: the level and the total experience behind it.
#include <memory>

#include "core/JsonIO.h"
#include "data/PlayerCollectionStore.h"

class _PlayerProfile {
public:
    static constexpr const char* kJsonCounts[] = {"level", "exp"};
    int level = 1;
    int exp = 0;  // total earned

    static const PlayerCollectionSlot kSlot;

    // From the profile value "player_profile" (see PlayerCollectionStore).
    static std::unique_ptr<_PlayerProfile> Load(PlayerDataLoad* info = nullptr, bool logLoaded = true);

    // Adds experience (nothing for 0 or less) and raises the level to what the
    // rank table gives for the new total; a level never falls. Every level
    // reached pays its rank rewards once, and one popup shows everything paid
    // with the text of the level reached. Saves, then posts ReceiveExp.
    void ReceiveExp(int value);

    void Save() const;
};
JSON_RECORD(_PlayerProfile, level, exp)
