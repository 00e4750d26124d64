#pragma once
// Pays out rewards: every reward list of the game is granted here, each
// record through the matching operation of the player's collections.
#include <vector>

#include "data/RewardData.h"

class RewardUtils {
public:
    // Grants every record of the list, in order, and answers the list as it
    // was paid: a gun the player already owns shows as the gems given for it.
    // The given list is never changed, so a table's own list can be passed
    // and granted again as it stands.
    static std::vector<RewardData> Receive(const std::vector<RewardData>& rewards);

    // The gun id a gun reward gives; -1 for any other type.
    static int GetGunId(RewardType type);
};
