/*
 * Works out how long the game was closed and hands the shortened wait to FreeGiftWait, which keeps
 * the countdown during the run. Awake decides which copy is kept; the other may still get
 * callbacks before it is gone, so Start and OnApplicationQuit test isKept_. One run's quit and the
 * next run's start meet only through the stored quit time and the saved seconds.
 */
#include "app/playerSession.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/DebugCustom.h"
#include "data/FreeGiftWait.h"
#include "data/GameData.h"
#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/DateTime.h"
#include "sdk/DateTimeProfileData.h"

REGISTER_COMPONENT(playerSession)

engine::Ref<playerSession> playerSession::instace_;

namespace {
using Kestrum::Sdk::PlayerPrefsHelper::DateTimeProfileData;

struct Now {
    DateTime date;  // to the second
    int millisecond;
};

Now ReadClock() {
    const engine::LocalDateTime t = engine::Clock::Now();
    DateTime d{t.year, t.month, t.day, t.hour, t.minute, t.second};
    if (!d.IsValid()) {
        // A clock that answers nonsense counts as the start of the epoch rather than a crash.
        DebugCustom::LogError("[playerSession] Invalid device time");
        d = DateTime::FromUnixSeconds(0);
    }
    return {d, std::clamp(t.millisecond, 0, 999)};
}

// An int holds about 68 years of seconds; a larger gap stops at the limit instead of wrapping
// round.
int ClampToInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }
}  // namespace

playerSession* playerSession::Instace() { return instace_.get(); }

void playerSession::Awake() {
    if (instace_ && instace_.get() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instace_ = this;
    isKept_ = true;
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void playerSession::Start() {
    if (!isKept_) return;
    DebugCustom::Log("App Start");
    const std::string dateQuit = engine::PlayerPrefs::GetString(kKeyDateQuit, "");
    if (!dateQuit.empty()) {
        if (const std::optional<DateTime> quitAt = DateTimeProfileData::Parse(dateQuit)) {
            const Now now = ReadClock();
            // The stored time has no milliseconds, so the fraction comes from the present alone.
            // Quit at 10:00:00 and started at 10:01:30.600 gives 90.6, rounded to 91.
            const double seconds =
                static_cast<double>(DateTime::SecondsBetween(*quitAt, now.date)) + now.millisecond / 1000.0;
            if (seconds > 0) {
                secondPassedAfterQuiteGame = ClampToInt(static_cast<int64_t>(std::nearbyint(seconds)));
                DebugCustom::Log("Qiute For " + std::to_string(secondPassedAfterQuiteGame) + "Seconds");
            }
        } else {
            DebugCustom::LogWarning("[playerSession] Unreadable dateQuit=" + dateQuit);
        }
        // Cleared so that a run ending without OnApplicationQuit does not make the next start
        // count the same gap again.
        engine::PlayerPrefs::SetString(kKeyDateQuit, "");
    }
    // Subtracted in 64 bits, then clamped. With 3600 s left and 4000 s passed, Begin gets -400:
    // the wait ran out while the game was closed.
    const int64_t left = int64_t{FreeGiftWait::Load()} - secondPassedAfterQuiteGame;
    FreeGiftWait::Begin(ClampToInt(left), engine::Time::realtimeSinceStartup);
}

void playerSession::OnApplicationQuit() {
    if (!isKept_) return;
    const std::string quitAt = DateTimeProfileData::Format(ReadClock().date);
    engine::PlayerPrefs::SetString(kKeyDateQuit, quitAt);
    DebugCustom::Log("App Quite");
    DebugCustom::Log("quit at: " + quitAt);
    // Only the seconds no countdown has taken off yet.
    FreeGiftWait::Save(FreeGiftWait::Settle(engine::Time::realtimeSinceStartup));
}
