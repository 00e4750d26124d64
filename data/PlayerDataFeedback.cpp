/*
 * Passes rewards to the hooked popup; calling an empty std::function would throw, so otherwise
 * only the text is logged.
 */
#include "data/PlayerDataFeedback.h"

#include "core/DebugCustom.h"

void PlayerDataFeedback::ShowReward(const std::vector<RewardData>& rewards, const std::string& content) {
    if (showReward)
        showReward(rewards, content);
    else
        DebugCustom::Log("[ShowReward] No popup service: " + content);
}
