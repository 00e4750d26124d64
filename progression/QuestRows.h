#pragma once
// The quests popup's rows, built from the saved records and the static tables
// (never from the trackers), and what each row cell shows.
#include <optional>
#include <string>
#include <vector>

#include "progression/CellViewAchievementData.h"
#include "progression/CellViewDailyQuestData.h"
#include "progression/QuestRowDisplay.h"

class QuestRows {
public:
    QuestRows() = delete;

    // Sorts the achievement table by state (ready, then unfinished, then
    // done; by type; stable) and makes one row per entry.
    static std::vector<CellViewAchievementData> BuildAchievementRows();
    // One row per record of the day, in the saved order; records without a
    // static row are left out.
    static std::vector<CellViewDailyQuestData> BuildDailyRows();

    // The cell's texts and parts in the current language; `rewardCells` is
    // how many reward cells the cell has.
    static QuestRowDisplay Display(const CellViewAchievementData& row, int rewardCells);
    static QuestRowDisplay Display(const CellViewDailyQuestData& row, int rewardCells);

    // The badge's text, or none when it is hidden.
    static std::optional<std::string> BadgeText(int ready);
    static int ReadyAchievements();
    static int ReadyDailyQuests();
};
