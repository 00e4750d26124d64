/*
 * Pays out finished achievements and daily quests. Both claims first refuse a row that is not
 * ready, then change the saved record, save it, post the notice and pay last. Listeners therefore
 * find the record already updated, but run before the rewards are received. The row passed in is
 * changed too, so the popup can redraw it without rebuilding its list.
 */
#include "progression/QuestClaims.h"

#include <set>

#include "core/EventDispatcher.h"
#include "core/TextFormat.h"
#include "data/GameData.h"
#include "data/RewardUtils.h"

std::vector<RewardData> QuestClaims::ClaimAchievement(CellViewAchievementData& row, engine::Component* sender) {
    // Progress equal to the target is enough. These checks come before any change, so a refused
    // claim leaves row and record as they were.
    if (row.isCompleted || row.progress < row.target || !GameData::staticAchievementData ||
        !GameData::playerAchievements)
        return {};
    const StaticAchievementData* entry = GameData::staticAchievementData->GetData(row.type);
    if (!entry || entry->milestones.empty()) return {};
    PlayerAchievementData* record = GameData::playerAchievements->Find(row.type);
    // The number of past claims is also the index of the milestone being claimed. With three
    // milestones, 0 to 2 are valid and 3 means nothing is left.
    const int c = record ? record->claimTimes : 0;
    const int n = static_cast<int>(entry->milestones.size());
    if (c < 0 || c >= n) return {};
    // Taken before row.rewards is replaced by the next milestone's rewards, which must not be the
    // ones paid.
    const std::vector<RewardData> paid = entry->milestones[static_cast<size_t>(c)].rewards;
    // With three milestones, a claim at c = 0 moves the row on to milestone 1; at c = 2 the row is
    // marked done and keeps its last texts and target.
    if (c < n - 1) {
        const AchievementMilestone& next = entry->milestones[static_cast<size_t>(c + 1)];
        row.description = TextFormat::Format(entry->description, TextFormat::N0(next.requirement));
        row.progress = record ? record->progress : row.progress;
        row.target = next.requirement;
        row.rewards = next.rewards;
        row.isCompleted = false;
    } else {
        row.isCompleted = true;
    }
    // A new record starts at one claim, because c was 0 without a record.
    if (record)
        record->claimTimes += 1;
    else
        GameData::playerAchievements->Set(row.type, PlayerAchievementData(row.type, row.progress, 1, false));
    GameData::playerAchievements->Save();
    // The row sent along already shows the next milestone, not the one just paid.
    EventDispatcher::Instance()->PostEvent(EventID::ClaimAchievementReward, sender, row);
    RewardUtils::Receive(paid);
    return paid;
}

std::vector<RewardData> QuestClaims::ClaimDailyQuest(CellViewDailyQuestData& row, engine::Component* sender,
                                                     std::vector<CellViewDailyQuestData>* rows) {
    if (row.isClaimed || row.progress < row.target || !GameData::playerDailyQuests) return {};
    auto& records = *GameData::playerDailyQuests;
    // Set before the record is checked, so a second row of a claimed quest also ends up claimed,
    // though it pays nothing.
    row.isClaimed = true;
    PlayerDailyQuestData* record = nullptr;
    for (PlayerDailyQuestData& r : records)
        if (r.type == row.type) {
            record = &r;
            break;
        }
    // Another row of the same quest was claimed already: the record says so.
    if (record && record->isClaimed) return {};
    if (record)
        record->isClaimed = true;
    else
        records.emplace_back(row.type, row.progress, true);
    records.Save();
    EventDispatcher* bus = EventDispatcher::Instance();
    bus->PostEvent(EventID::ClaimDailyQuestReward, sender, row);

    // Claiming the "complete all" quest itself must not announce completion again.
    if (row.type != DailyQuestType::COMPLETE_ALL_QUEST) {
        // By quest, not by record: every other quest of the day now claimed,
        // and this claim is the one that made it so.
        std::set<DailyQuestType> others, claimed;
        // Sets of types make duplicate records count once. With quests A and B, claiming A while B
        // is open gives {A} against {A, B} and posts nothing; claiming B then makes them equal.
        for (const PlayerDailyQuestData& r : records) {
            if (r.type == DailyQuestType::COMPLETE_ALL_QUEST) continue;
            others.insert(r.type);
            if (GameData::playerDailyQuests->IsAlreadyClaimed(r.type)) claimed.insert(r.type);
        }
        if (!others.empty() && claimed == others) {
            bus->PostEvent(EventID::CompleteAllDailyQuests, sender);
            // Only the shown rows rise here; the saved record is not touched by this loop.
            if (rows)
                for (CellViewDailyQuestData& other : *rows)
                    if (other.type == DailyQuestType::COMPLETE_ALL_QUEST) other.progress += 1;
        }
    }
    RewardUtils::Receive(row.rewards);
    return row.rewards;
}
