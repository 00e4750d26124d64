/*
 * Changes the stock of owned grenades and stores the result through the shared collection's Save.
 * Receive and Consume look the entry up by id and edit it in place, while RemoveGrenade drops it;
 * a missing entry is created only by Receive, and only for an id the grenade table knows.
 */
#include "data/PlayerGrenadeData.h"

#include <algorithm>
#include <climits>

#include "core/DebugCustom.h"
#include "data/GameData.h"

const PlayerCollectionSlot _PlayerGrenadeData::kSlot{&UserProfile::playerGrenadeData, "player_grenades_data",
                                                     "JSON/New Player Data/new_player_grenades_data",
                                                     "PlayerGrenades=", "PlayerGrenadeData="};

int _PlayerGrenadeData::GetQuantityHave(int id) const {
    if (const PlayerGrenadeData* grenade = Find(id)) return grenade->quantity;
    DebugCustom::LogError("[GetQuantityHave] Dont have grenade id=" + std::to_string(id));
    return 0;
}

void _PlayerGrenadeData::Receive(int id, int quantity) {
    if (PlayerGrenadeData* grenade = Find(id)) {
        // Summed in long long and then clamped: 2147483647 held plus 5 stays 2147483647 rather
        // than overflowing int. A negative quantity lowers the stock and can take it below 0.
        const long long sum = 0LL + grenade->quantity + quantity;
        grenade->quantity = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
    } else if (GameData::staticGrenadeData && GameData::staticGrenadeData->ContainsKey(id)) {
        PlayerGrenadeData added(id, 1, quantity);
        added.isNew = true;
        Set(id, added);
    } else {
        DebugCustom::LogError("[ReceiveGrenade] Invalid id=" + std::to_string(id));
    }
    Save();
}

void _PlayerGrenadeData::Consume(int id, int quantity) {
    if (PlayerGrenadeData* grenade = Find(id))
        grenade->quantity = static_cast<int>(std::max<long long>(0, 0LL + grenade->quantity - quantity));
    else
        DebugCustom::LogError("[ConsumeGrenade] Key not found=" + std::to_string(id));
    Save();
}

void _PlayerGrenadeData::RemoveGrenade(int id) {
    if (!Remove(id)) {
        DebugCustom::LogError("[RemoveGrenade] Invalid id=" + std::to_string(id));
        // Leaves before the save, since nothing changed.
        return;
    }
    Save();
}
