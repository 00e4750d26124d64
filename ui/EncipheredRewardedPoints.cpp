#include "ui/EncipheredRewardedPoints.h"

#include "core/DebugCustom.h"
#include "data/ProfileManager.h"
#include "engine/storage/PlayerPrefs.h"

using Kestrum::Sdk::PlayerPrefsHelper::IntProfileData;

IntProfileData* EncipheredRewardedPoints::Value() const {
    const auto* cipher = ProfileManager::dataEncryption();
    if (!cipher) return nullptr;
    // A new profile cipher (a reset) needs a new value over it.
    if (value_ && cipher_ == cipher) return value_.get();
    cipher_ = cipher;
    value_ = std::make_unique<IntProfileData>(kKey, 0, *cipher, true);
    if (engine::PlayerPrefs::HasKey(kKey)) {
        const int plain = engine::PlayerPrefs::GetInt(kKey, 0);
        value_->Set(value_->data() + plain);
        engine::PlayerPrefs::DeleteKey(kKey);
        engine::PlayerPrefs::Save();
        DebugCustom::Log("[RewardedVideoPoints] Plain points moved into the profile=" + std::to_string(plain));
    }
    return value_.get();
}

bool EncipheredRewardedPoints::Has() const { return Value() != nullptr; }

int EncipheredRewardedPoints::Load() const {
    IntProfileData* v = Value();
    return v ? v->data() : 0;
}

void EncipheredRewardedPoints::Save(int points) {
    IntProfileData* v = Value();
    if (!v) {
        DebugCustom::LogError("[RewardedVideoPoints] No profile cipher, points not saved=" + std::to_string(points));
        return;
    }
    v->Set(points);
    engine::PlayerPrefs::Save();
}

void EncipheredRewardedPoints::Install() {
    static EncipheredRewardedPoints store;
    RewardedPointsStore::Install(&store);
}
