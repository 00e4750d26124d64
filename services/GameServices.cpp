#include "services/GameServices.h"

#include "core/DebugCustom.h"

GameServices::Reporter& GameServices::Current() {
    static Reporter reporter;
    return reporter;
}

void GameServices::SetReporter(Reporter reporter) { Current() = std::move(reporter); }

void GameServices::ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> done) {
    if (achievementId.empty()) {
        DebugCustom::LogError("Game services: no achievement id set up, report dropped.");
        if (done) done(false);
        return;
    }
    if (Reporter& reporter = Current()) {
        reporter(achievementId, progress, std::move(done));
        return;
    }
    DebugCustom::Log("Game services: no platform reachable, achievement not reported: " + achievementId);
    if (done) done(false);
}

bool GameServices::IsSignedIn() { return false; }

void GameServices::ShowLeaderboardUI() { DebugCustom::Log("Game services: no platform reachable, no leaderboard"); }

void GameServices::ShowAchievementsUI() { DebugCustom::Log("Game services: no platform reachable, no achievements"); }
