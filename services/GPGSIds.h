#pragma once
// Names of the game-services platform's achievements and its leaderboard.
// Their values come from the game-services set-up ("Settings/game_services").
#include <string>

class GPGSIds {
public:
    static const std::string& leaderboard_total_survival_score();
    static const std::string& achievement_complete_act1_in_normal_mode();
    static const std::string& achievement_complete_act2_in_normal_mode();
    static const std::string& achievement_complete_act3_in_normal_mode();
    static const std::string& achievement_complete_act1_in_crazy_mode();
    static const std::string& achievement_complete_act2_in_crazy_mode();
    static const std::string& achievement_complete_act3_in_crazy_mode();
    // Any id by its name; empty when the set-up has none.
    static const std::string& Get(const std::string& name);
};
