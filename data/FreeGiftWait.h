#pragma once
// The wait before the next free gift (GameData::durationNextGift) and how it
// runs down. The wait is counted against one mark of real time
// (GameData::timeCloseFreeGift: the moment up to which it is already taken
// off), so a second is taken off once whoever counts it: the gift panel's
// countdown, the panel reopening, or the quit.
//
// Across runs it is kept in the enciphered profile under "NextGiftTime", like
// the rewarded-video points; without a profile cipher (tests of the session
// alone) under the plain key of that name. A plain value left by an older
// build is taken over once and removed.
#include <string>

class FreeGiftWait {
public:
    static constexpr const char* kKey = "NextGiftTime";
    static constexpr int kWaitSeconds = 24 * 60 * 60;

    FreeGiftWait() = delete;

    // A new wait of `seconds`, counted from `realNow` (real time since start-up).
    static void Begin(int seconds, double realNow);
    // Takes the whole seconds since the mark off the wait and moves the mark
    // by as much (the fraction stays for the next call). Answers the wait left.
    static int Settle(double realNow);
    // Whether a wait is still running (0 or less counts as none).
    static bool IsWaiting();

    // "HH:MM:SS" of the wait as a clock shows it: total hours, so a whole day
    // reads 24:00:00, and 0 or less reads 00:00:00.
    static std::string Text(int seconds);

    // The stored wait (0 when none) and storing it (written, not flushed).
    static int Load();
    static void Save(int seconds);
};
