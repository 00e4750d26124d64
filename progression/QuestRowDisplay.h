#pragma once
// What a row cell of the quests popup shows, worked out from its row.
#include <string>

struct QuestRowDisplay {
    std::string title;
    std::string description;
    bool done = false;       // completed achievement or claimed quest: the "achieved" label
    bool showClaim = false;  // ready: the claim button instead of the bar
    bool showBar = false;
    float fill = 0;            // 0..1
    std::string progressText;  // "n0"
    std::string targetText;
    int rewardsShown = 0;       // reward cells shown, of those the cell has
    bool rightAligned = false;  // Persian
};
