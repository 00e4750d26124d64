#pragma once
// The game-services platform: sign-in, achievement progress, leaderboard
// scores and their screens. The local form (LocalGameServices) signs the
// local player in and keeps the reports in the player's data folder.
#include <functional>
#include <string>

class GameServicesPlatform {
public:
    virtual ~GameServicesPlatform() = default;
    virtual void DebugLogEnabled(bool on) {}
    virtual void Activate() {}
    virtual void Authenticate(std::function<void(bool success)> done) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> done) = 0;
    virtual void ReportScore(long long score, const std::string& leaderboardId, std::function<void(bool)> done) = 0;
    virtual void ShowLeaderboardUI() = 0;
    virtual void ShowAchievementsUI() = 0;

    static GameServicesPlatform& Current();
    // None puts the local form back.
    static void Install(GameServicesPlatform* platform);
};
