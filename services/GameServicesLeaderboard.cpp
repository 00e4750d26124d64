/*
 * Remembers each score report in file-level state, logs it and hands it to the current platform
 * with an empty callback. The state is written before the platform is called, so it shows what was
 * asked, not what was accepted.
 */
#include "services/GameServicesLeaderboard.h"

#include "core/DebugCustom.h"
#include "services/GameServicesPlatform.h"

namespace {
long long lastScore = 0;
std::string lastBoard;
int reports = 0;
}  // namespace

void GameServicesLeaderboard::ReportScore(long long score, const std::string& leaderboardId) {
    lastScore = score;
    lastBoard = leaderboardId;
    // Repeats of the same score and board count too.
    ++reports;
    DebugCustom::Log("[GameServices] Leaderboard " + leaderboardId + " score=" + std::to_string(score));
    GameServicesPlatform::Current().ReportScore(score, leaderboardId, {});
}

long long GameServicesLeaderboard::LastScore() { return lastScore; }
const std::string& GameServicesLeaderboard::LastLeaderboard() { return lastBoard; }
int GameServicesLeaderboard::ReportCount() { return reports; }

void GameServicesLeaderboard::ResetForTests() {
    lastScore = 0;
    lastBoard.clear();
    reports = 0;
}
