#include "data/PlayerProfile.h"

#include <algorithm>
#include <climits>

#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "core/TextFormat.h"
#include "data/GameData.h"
#include "data/PlayerDataFeedback.h"
#include "data/RewardUtils.h"

const PlayerCollectionSlot _PlayerProfile::kSlot{&UserProfile::playerProfile, "player_profile",
                                                 "JSON/New Player Data/new_player_profile",
                                                 "PlayerProfile=", "PlayerProfile="};

std::unique_ptr<_PlayerProfile> _PlayerProfile::Load(PlayerDataLoad* info, bool logLoaded) {
    return PlayerCollectionStore::Load<_PlayerProfile>(kSlot, info, logLoaded);
}

void _PlayerProfile::Save() const { PlayerCollectionStore::Save(kSlot, *this); }

namespace {
int AddCapped(int a, int b) { return static_cast<int>(std::min<long long>(INT_MAX, 0LL + a + b)); }
}  // namespace

void _PlayerProfile::ReceiveExp(int value) {
    if (value <= 0) return;
    exp = AddCapped(exp, value);
    int received = value;

    const _StaticRankData* ranks = GameData::staticRankData.get();
    if (ranks == nullptr) DebugCustom::LogError("[ReceiveExp] Rank table not loaded");
    const int before = level;
    // Levels are settled before anything is paid: experience among the rank
    // rewards counts here, towards the levels it reaches in turn, instead of
    // coming back in through the rewards (which would show a second popup of
    // its own and then be covered by this one's lower level).
    std::vector<RewardData> rewards;
    while (ranks != nullptr) {
        const int reached = ranks->GetLevelByExp(exp);
        if (reached <= level) break;
        for (int l = level + 1; l <= reached; ++l) {
            const StaticRankData* record = ranks->GetData(l);
            if (record == nullptr) continue;
            for (const RewardData& reward : record->rewards) {
                rewards.push_back(reward);
                if (reward.type == RewardType::Exp && reward.value > 0) {
                    exp = AddCapped(exp, reward.value);
                    received = AddCapped(received, reward.value);
                }
            }
        }
        level = reached;
    }
    const bool rankUp = level > before;
    if (rankUp) {
        int payload = value;
        EventDispatcher::Instance()->PostEvent(EventID::LevelUp, nullptr, payload);
    }
    Save();

    if (rankUp) {
        // Each level passed pays its own rewards once, from a copy of the
        // table's lists; the experience among them is in already.
        std::vector<RewardData> others;
        for (const RewardData& reward : rewards)
            if (reward.type != RewardType::Exp) others.push_back(reward);
        const std::vector<RewardData> othersPaid = RewardUtils::Receive(others);
        std::vector<RewardData> paid;
        size_t next = 0;
        for (const RewardData& reward : rewards)
            paid.push_back(reward.type == RewardType::Exp || next >= othersPaid.size() ? reward : othersPaid[next++]);

        const StaticRankData* record = ranks->GetData(level);
        const int shownLevel = record ? record->level : level;
        const std::string name =
            GameData::rankNames ? _StaticRankData::GetRankName(shownLevel, *GameData::rankNames) : std::string();
        if (!GameData::rankNames) DebugCustom::LogError("[ReceiveExp] Rank names not loaded");
        PlayerDataFeedback::ShowReward(
            paid, TextFormat::Format("RANK UP TO LEVEL {0}\n<color=yellow>{1}</color>", shownLevel, name));
    }

    int payload = received;
    EventDispatcher::Instance()->PostEvent(EventID::ReceiveExp, nullptr, payload);
}
