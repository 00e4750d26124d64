/*
 * Sends achievement reports to the set reporter if there is one, otherwise to the current
 * platform. The sign-in query and both screens go straight to the platform, whatever reporter is
 * set.
 */
#include "services/GameServices.h"

#include "core/DebugCustom.h"
#include "services/GameServicesPlatform.h"

GameServices::Reporter& GameServices::Current() {
    static Reporter reporter;
    return reporter;
}

void GameServices::SetReporter(Reporter reporter) { Current() = std::move(reporter); }

void GameServices::ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> done) {
    // An id with no set-up arrives here empty; done gets false before the call returns.
    if (achievementId.empty()) {
        DebugCustom::LogError("Game services: no achievement id set up, report dropped.");
        if (done) done(false);
        return;
    }
    // An empty std::function tests false, so without a reporter the report falls through to the
    // platform.
    if (Reporter& reporter = Current()) {
        reporter(achievementId, progress, std::move(done));
        return;
    }
    GameServicesPlatform::Current().ReportProgress(achievementId, progress, std::move(done));
}

bool GameServices::IsSignedIn() { return GameServicesPlatform::Current().IsAuthenticated(); }

void GameServices::ShowLeaderboardUI() { GameServicesPlatform::Current().ShowLeaderboardUI(); }

void GameServices::ShowAchievementsUI() { GameServicesPlatform::Current().ShowAchievementsUI(); }
