#include "data/FreeGiftWait.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "core/DebugCustom.h"
#include "data/EncipheredInt.h"
#include "data/GameData.h"
#include "data/ProfileManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/IntProfileData.h"

using Kestrum::Sdk::PlayerPrefsHelper::IntProfileData;

namespace {

int ClampToInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

// The enciphered value over the current cipher; none without one.
IntProfileData* Enciphered() {
    static EncipheredInt value(FreeGiftWait::kKey, "FreeGiftWait");
    return value.Value();
}

}  // namespace

void FreeGiftWait::Begin(int seconds, double realNow) {
    GameData::durationNextGift = seconds;
    GameData::timeCloseFreeGift = static_cast<float>(realNow);
}

int FreeGiftWait::Settle(double realNow) {
    // The mark is kept as a float: a millisecond's slack keeps its rounding
    // from losing a second.
    const double passed = realNow - GameData::timeCloseFreeGift + 0.001;
    if (passed >= 1) {
        const double whole = std::floor(passed);
        GameData::durationNextGift = ClampToInt(int64_t{GameData::durationNextGift} - static_cast<int64_t>(whole));
        GameData::timeCloseFreeGift = static_cast<float>(GameData::timeCloseFreeGift + whole);
    } else if (passed < 0.001) {
        // A mark ahead of the clock (a new run's clock) restarts the count here.
        GameData::timeCloseFreeGift = static_cast<float>(realNow);
    }
    return GameData::durationNextGift;
}

bool FreeGiftWait::IsWaiting() { return GameData::durationNextGift > 0; }

std::string FreeGiftWait::Text(int seconds) {
    const int s = std::max(seconds, 0);
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    return buf;
}

int FreeGiftWait::Load() {
    if (IntProfileData* v = Enciphered()) return v->data();
    return engine::PlayerPrefs::GetInt(kKey, 0);
}

void FreeGiftWait::Save(int seconds) {
    if (IntProfileData* v = Enciphered()) {
        v->Set(seconds);
        return;
    }
    engine::PlayerPrefs::SetInt(kKey, seconds);
}
