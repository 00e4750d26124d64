/*
 * Builds plain rows from the saved records and static tables, then turns a row into what its cell
 * shows. The Build functions pick the texts, target and rewards; Display starts from those texts,
 * lets Localise replace them where a translation exists, and has Parts choose between bar, claim
 * button and done label. Rows hold copies, so later changes to the records do not reach them until
 * they are rebuilt or changed by a claim.
 */
#include "progression/QuestRows.h"

#include <algorithm>
#include <cctype>

#include "core/TextFormat.h"
#include "data/GameData.h"
#include "engine/text/Localization.h"
#include "progression/QuestTerms.h"

namespace {

// The unsigned char parameter matters: toupper is undefined for negative values, which a plain
// char can hold for non-ASCII bytes.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// The localisation pass: the translated texts, with the requirement in the
// description's "{0}"; types without terms keep the table's texts.
void Localise(QuestRowDisplay& d, const std::string& titleTerm, const std::string& descriptionTerm, int target) {
    std::string text;
    // A failed lookup leaves the text already in d, so the caller must fill in the table's texts
    // first.
    if (!titleTerm.empty() && engine::Localization::TryGetTranslation(titleTerm, text)) d.title = text;
    if (!descriptionTerm.empty() && engine::Localization::TryGetTranslation(descriptionTerm, text))
        d.description = TextFormat::Format(text, TextFormat::N0(target));
    // Follows the language even when no translation was found.
    d.rightAligned = engine::Localization::CurrentLanguage() == engine::Localization::kPersian;
}

// Exactly one state results: done, bar, or claim button. A done row leaves early and shows neither
// of the other two.
void Parts(QuestRowDisplay& d, bool done, int progress, int target, size_t rewards, int rewardCells) {
    d.done = done;
    // The inner max keeps a negative cell count from becoming a huge size_t. Five rewards and
    // three cells give 3; a count of -1 gives 0.
    d.rewardsShown = static_cast<int>(std::min(rewards, static_cast<size_t>(std::max(rewardCells, 0))));
    if (done) return;
    if (progress < target) {
        d.showBar = true;
        // Progress 30 of 40 fills 0.75, and negative progress is held at 0. The float casts avoid
        // integer division, which would give 0 for every unfinished row. A target of 0 with
        // progress 0 goes to the claim branch, so it is not divided by.
        d.fill = std::clamp(static_cast<float>(progress) / static_cast<float>(target), 0.0f, 1.0f);
        d.progressText = TextFormat::N0(progress);
        d.targetText = TextFormat::N0(target);
    } else {
        d.showClaim = true;
    }
}

}  // namespace

std::vector<CellViewAchievementData> QuestRows::BuildAchievementRows() {
    std::vector<CellViewAchievementData> rows;
    if (!GameData::staticAchievementData) return rows;
    // An empty set of records, so without saved data the rows still appear, at progress 0 and the
    // first milestone.
    static const _PlayerAchievementData kNone;
    const _PlayerAchievementData& player = GameData::playerAchievements ? *GameData::playerAchievements : kNone;
    // Sorts the shared table itself, so its order changes for other readers too. It must come
    // before the loop, which takes the row order from it.
    GameData::staticAchievementData->SortByState(player);
    for (const StaticAchievementData& entry : *GameData::staticAchievementData) {
        if (entry.milestones.empty()) continue;
        const PlayerAchievementData* record = player.Find(entry.type);
        const int n = static_cast<int>(entry.milestones.size());
        // claimTimes is the index of the next milestone to claim. With three milestones and three
        // claims it would be 3, past the end, so the clamp keeps the last one on show.
        const int m = record ? std::clamp(record->claimTimes, 0, n - 1) : 0;
        const AchievementMilestone& milestone = entry.milestones[static_cast<size_t>(m)];
        CellViewAchievementData row;
        row.type = entry.type;
        row.title = Upper(entry.title);
        row.description = TextFormat::Format(entry.description, TextFormat::N0(milestone.requirement));
        // The record's whole progress is compared with each milestone in turn; a claim does not
        // reset it.
        row.progress = record ? record->progress : 0;
        row.target = milestone.requirement;
        row.rewards = milestone.rewards;
        row.isCompleted = entry.isCompleted;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<CellViewDailyQuestData> QuestRows::BuildDailyRows() {
    std::vector<CellViewDailyQuestData> rows;
    if (!GameData::playerDailyQuests || !GameData::staticDailyQuestData) return rows;
    for (const PlayerDailyQuestData& record : *GameData::playerDailyQuests) {
        const StaticDailyQuestData* s = GameData::staticDailyQuestData->GetData(record.type);
        if (!s) continue;
        CellViewDailyQuestData row;
        row.type = record.type;
        row.title = s->title;
        // The plain value goes in here; Localise formats it with N0 if a translation replaces this
        // text.
        row.description = TextFormat::Format(s->description, s->value);
        row.progress = record.progress;
        row.target = s->value;
        row.isClaimed = record.isClaimed;
        row.rewards = s->rewards;
        rows.push_back(std::move(row));
    }
    return rows;
}

QuestRowDisplay QuestRows::Display(const CellViewAchievementData& row, int rewardCells) {
    QuestRowDisplay d;
    // Applies to the table's title only: a translated title replaces it and keeps its own case.
    d.title = Upper(row.title);
    d.description = row.description;
    Localise(d, QuestTerms::AchievementTitle(row.type), QuestTerms::AchievementDescription(row.type), row.target);
    Parts(d, row.isCompleted, row.progress, row.target, row.rewards.size(), rewardCells);
    return d;
}

QuestRowDisplay QuestRows::Display(const CellViewDailyQuestData& row, int rewardCells) {
    QuestRowDisplay d;
    d.title = Upper(row.title);
    d.description = row.description;
    Localise(d, QuestTerms::DailyTitle(row.type), QuestTerms::DailyDescription(row.type), row.target);
    Parts(d, row.isClaimed, row.progress, row.target, row.rewards.size(), rewardCells);
    return d;
}

// With the counts below giving 0 when there is no saved data, such a badge has no text either.
std::optional<std::string> QuestRows::BadgeText(int ready) {
    if (ready <= 0) return std::nullopt;
    return std::to_string(ready);
}

int QuestRows::ReadyAchievements() {
    return GameData::playerAchievements ? GameData::playerAchievements->GetNumberReadyAchievement() : 0;
}

int QuestRows::ReadyDailyQuests() {
    return GameData::playerDailyQuests ? GameData::playerDailyQuests->GetNumberReadyQuest() : 0;
}
