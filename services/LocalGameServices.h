#pragma once
// The local game services: the local player is signed in at once; reported
// achievements (the best progress of each) and leaderboard scores (the best
// of each board) are kept in "game_services.json" in the player's data folder
// and listed by the in-game view.
#include <filesystem>
#include <map>
#include <string>

#include "services/GameServicesPlatform.h"

class LocalGameServices final : public GameServicesPlatform {
public:
    static constexpr const char* kFileName = "game_services.json";
    void Authenticate(std::function<void(bool)> done) override;
    bool IsAuthenticated() const override { return signedIn_; }
    void ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> done) override;
    void ReportScore(long long score, const std::string& leaderboardId, std::function<void(bool)> done) override;
    void ShowLeaderboardUI() override;
    void ShowAchievementsUI() override;

    std::map<std::string, double> Achievements() const;
    std::map<std::string, long long> Scores() const;

private:
    static std::filesystem::path Path();
    void Write(const std::map<std::string, double>& achievements, const std::map<std::string, long long>& scores);
    bool signedIn_ = false;
};
