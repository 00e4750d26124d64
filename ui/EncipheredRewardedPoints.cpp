/*
 * Backs the rewarded-points store with an enciphered profile value that may be missing: a load
 * then gives 0, and a save is logged and dropped.
 */
#include "ui/EncipheredRewardedPoints.h"

#include "core/DebugCustom.h"
#include "engine/storage/PlayerPrefs.h"

using Kestrum::Sdk::PlayerPrefsHelper::IntProfileData;

bool EncipheredRewardedPoints::Has() const { return value_.Value() != nullptr; }

int EncipheredRewardedPoints::Load() const {
    IntProfileData* v = value_.Value();
    return v ? v->data() : 0;
}

void EncipheredRewardedPoints::Save(int points) {
    IntProfileData* v = value_.Value();
    if (!v) {
        DebugCustom::LogError("[RewardedVideoPoints] No profile cipher, points not saved=" + std::to_string(points));
        return;
    }
    v->Set(points);
    engine::PlayerPrefs::Save();
}

void EncipheredRewardedPoints::Install() {
    // A function-local static lives until the program ends, so the pointer handed over stays
    // valid.
    static EncipheredRewardedPoints store;
    RewardedPointsStore::Install(&store);
}
