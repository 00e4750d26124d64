/*
 * Keeps the points under one plain preference key until another store is installed. The installed
 * store is borrowed, so its owner must keep it alive.
 */
#include "services/RewardedPointsStore.h"

#include "engine/storage/PlayerPrefs.h"

namespace {
class PlainPoints final : public RewardedPointsStore {
public:
    bool Has() const override { return engine::PlayerPrefs::HasKey(kKey); }
    // A missing key loads as 0; Has tells that from a saved 0.
    int Load() const override { return engine::PlayerPrefs::GetInt(kKey, 0); }
    void Save(int points) override {
        engine::PlayerPrefs::SetInt(kKey, points);
        engine::PlayerPrefs::Save();
    }
};
PlainPoints plain;
RewardedPointsStore* installed = nullptr;
}  // namespace

RewardedPointsStore& RewardedPointsStore::Current() { return installed ? *installed : plain; }
void RewardedPointsStore::Install(RewardedPointsStore* store) { installed = store; }
