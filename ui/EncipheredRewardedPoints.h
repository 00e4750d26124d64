#pragma once
// The rewarded-video points in the enciphered profile, under their own key,
// so they cannot be edited like a plain value. A plain value left by an older
// build is taken over once and removed.
#include "data/EncipheredInt.h"
#include "services/RewardedPointsStore.h"

class EncipheredRewardedPoints final : public RewardedPointsStore {
public:
    bool Has() const override;
    int Load() const override;
    void Save(int points) override;

    // Puts the one store in place once the profile cipher exists.
    static void Install();

private:
    mutable EncipheredInt value_{kKey, "RewardedVideoPoints"};
};
