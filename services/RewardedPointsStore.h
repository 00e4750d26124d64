#pragma once
// Where the rewarded-video points are kept. The game installs a store in the
// enciphered profile at start-up (ui/EncipheredRewardedPoints); without one
// (tests of this floor alone) the points live under the plain preference key.
#include <string>

class RewardedPointsStore {
public:
    static constexpr const char* kKey = "RewardedVideoPoints";
    virtual ~RewardedPointsStore() = default;
    virtual bool Has() const = 0;
    virtual int Load() const = 0;
    // Written and flushed at once: no quit loses a point.
    virtual void Save(int points) = 0;

    static RewardedPointsStore& Current();
    // None puts the plain store back.
    static void Install(RewardedPointsStore* store);
};
