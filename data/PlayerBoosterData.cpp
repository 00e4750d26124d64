/*
 * Keeps the booster counts and saves after each Receive or Consume, including calls that name a
 * missing kind.
 */
#include "data/PlayerBoosterData.h"

#include <algorithm>
#include <climits>

#include "core/DebugCustom.h"
#include "data/EnumText.h"

const PlayerCollectionSlot _PlayerBoosterData::kSlot{&UserProfile::playerBoosterData, "player_booster_data",
                                                     "JSON/New Player Data/new_player_booster_data",
                                                     "PlayerBoosters=", "PlayerBoosterData="};

std::unique_ptr<_PlayerBoosterData> _PlayerBoosterData::Load(PlayerDataLoad* info, bool logLoaded) {
    return PlayerCollectionStore::Load<_PlayerBoosterData>(kSlot, info, logLoaded);
}

void _PlayerBoosterData::Save() const { PlayerCollectionStore::Save(kSlot, *this); }

int _PlayerBoosterData::GetQuantityHave(BoosterType type) const {
    if (const int* count = Find(type)) return *count;
    DebugCustom::LogError("[BoosterGetQuantityHave] Key not found=" + EnumText(type));
    return 0;
}

void _PlayerBoosterData::Receive(BoosterType type, int value) {
    // The leading 0LL makes the sum long long, so it can be clamped before it is narrowed:
    // 2147483647 plus 1 stays 2147483647. A negative value is added as it is, so 2 and -5 give -3.
    if (int* count = Find(type)) {
        *count = static_cast<int>(std::clamp<long long>(0LL + *count + value, INT_MIN, INT_MAX));
    } else {
        DebugCustom::LogError("[ReceiveBooster] Key not found=" + EnumText(type));
        Set(type, value);
    }
    Save();
}

void _PlayerBoosterData::Consume(BoosterType type, int value) {
    // Consuming more than is owned empties the count and reports nothing: 3 minus 5 is stored as
    // 0. Callers check the quantity beforehand if it matters.
    if (int* count = Find(type))
        *count = static_cast<int>(std::max<long long>(0, 0LL + *count - value));
    else
        DebugCustom::LogError("[ConsumeBooster] Key not found=" + EnumText(type));
    Save();
}
