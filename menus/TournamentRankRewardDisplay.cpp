/*
 * Shows one reward by looking up the picture for its type and formatting its amount, skipping
 * whichever widget is not set.
 */
#include "menus/TournamentRankRewardDisplay.h"

#include "core/TextFormat.h"
#include "data/GameResourcesUtils.h"

REGISTER_COMPONENT(TournamentRankRewardDisplay)

void TournamentRankRewardDisplay::Show(const RewardData& reward) {
    if (icon) icon->sprite = GameResourcesUtils::GetRewardImage(reward.type);
    if (value) value->SetText(TextFormat::N0(reward.value));
}
