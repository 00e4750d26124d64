#pragma once
// The reward popup the player collections open on their own (the rank-up).
// The popup service hooks in here; until one does, the call is only logged.
#include <functional>
#include <string>
#include <vector>

#include "data/RewardData.h"

class PlayerDataFeedback {
public:
    using RewardPopupHook = std::function<void(const std::vector<RewardData>& rewards, const std::string& content)>;

    inline static RewardPopupHook showReward;

    // The reward popup with that text and no callback.
    static void ShowReward(const std::vector<RewardData>& rewards, const std::string& content);
};
