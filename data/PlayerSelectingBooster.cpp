/*
 * Ties the list of chosen boosters to its profile slot: Load and Save hand the slot to the
 * collection store, which does the reading and writing.
 */
#include "data/PlayerSelectingBooster.h"

const PlayerCollectionSlot _PlayerSelectingBooster::kSlot{
    &UserProfile::playerSelectingBooster, "player_selecting_booster",
    "JSON/New Player Data/new_player_selecting_booster", "PlayerSelectingBooster=", "PlayerSelectingBooster="};

std::unique_ptr<_PlayerSelectingBooster> _PlayerSelectingBooster::Load(PlayerDataLoad* info, bool logLoaded) {
    return PlayerCollectionStore::Load<_PlayerSelectingBooster>(kSlot, info, logLoaded);
}

void _PlayerSelectingBooster::Save() const { PlayerCollectionStore::Save(kSlot, *this); }
