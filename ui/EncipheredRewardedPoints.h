#pragma once
// The rewarded-video points in the enciphered profile, under their own key,
// so they cannot be edited like a plain value. A plain value left by an older
// build is taken over once and removed.
#include <memory>

#include "sdk/IntProfileData.h"
#include "services/RewardedPointsStore.h"

class EncipheredRewardedPoints final : public RewardedPointsStore {
public:
    bool Has() const override;
    int Load() const override;
    void Save(int points) override;

    // Puts the one store in place once the profile cipher exists.
    static void Install();

private:
    Kestrum::Sdk::PlayerPrefsHelper::IntProfileData* Value() const;
    mutable std::unique_ptr<Kestrum::Sdk::PlayerPrefsHelper::IntProfileData> value_;
    mutable const void* cipher_ = nullptr;
};
