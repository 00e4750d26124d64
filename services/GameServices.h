#pragma once
// The game-services platform (achievements) as the game reports to it,
// through GameServicesPlatform (the local one by default, which accepts a
// report only once the player is signed in): a caller that records
// "reported" only on success therefore retries on a later occasion. Tests
// set their own reporter.
#include <functional>
#include <string>

class GameServices {
public:
    // Reports `progress` (0 to 100) of an achievement; `done` gets true only
    // when the platform accepted it. May answer later or at once.
    using Reporter =
        std::function<void(const std::string& achievementId, double progress, std::function<void(bool)> done)>;

    static void ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> done);
    // Whether the player is signed in to the platform. The screens below
    // open only for a signed-in player.
    static bool IsSignedIn();
    static void ShowLeaderboardUI();
    static void ShowAchievementsUI();

    // None goes back to the unreachable platform.
    static void SetReporter(Reporter reporter);

private:
    static Reporter& Current();
};
