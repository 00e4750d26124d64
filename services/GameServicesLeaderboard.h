#pragma once
// The game-services platform's leaderboard score report: handed to the
// platform (GameServicesPlatform), logged and remembered (the last one and
// how many); its success or failure never reaches the caller.
#include <string>

class GameServicesLeaderboard {
public:
    static void ReportScore(long long score, const std::string& leaderboardId);
    static long long LastScore();
    static const std::string& LastLeaderboard();
    static int ReportCount();
    static void ResetForTests();
};
