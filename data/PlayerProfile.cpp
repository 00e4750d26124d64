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
                                                  "JSON/New Player Data/new_player_profile", "PlayerProfile=",
                                                  "PlayerProfile="};

std::unique_ptr<_PlayerProfile> _PlayerProfile::Load(PlayerDataLoad* info, bool logLoaded) {
    return PlayerCollectionStore::Load<_PlayerProfile>(kSlot, info, logLoaded);
}

void _PlayerProfile::Save() const { PlayerCollectionStore::Save(kSlot, *this); }

void _PlayerProfile::ReceiveExp(int value) {
    if (value <= 0) return;
    exp = static_cast<int>(std::min<long long>(INT_MAX, 0LL + exp + value));

    const _StaticRankData* ranks = GameData::staticRankData.get();
    if (ranks == nullptr) DebugCustom::LogError("[ReceiveExp] Rank table not loaded");
    const int reached = ranks ? ranks->GetLevelByExp(exp) : level;
    const int before = level;
    const bool rankUp = level < reached;
    if (rankUp) {
        level = reached;
        int payload = value;
        EventDispatcher::Instance()->PostEvent(EventID::LevelUp, nullptr, payload);
    }
    Save();

    if (rankUp) {
        // Each level passed pays its own rewards, from a copy of the table's list.
        std::vector<RewardData> rewards;
        for (int l = before + 1; l <= reached; ++l) {
            if (const StaticRankData* record = ranks->GetData(l))
                rewards.insert(rewards.end(), record->rewards.begin(), record->rewards.end());
        }
        const std::vector<RewardData> paid = RewardUtils::Receive(rewards);

        const StaticRankData* record = ranks->GetData(reached);
        const int shownLevel = record ? record->level : reached;
        const std::string name =
            GameData::rankNames ? _StaticRankData::GetRankName(shownLevel, *GameData::rankNames) : std::string();
        if (!GameData::rankNames) DebugCustom::LogError("[ReceiveExp] Rank names not loaded");
        PlayerDataFeedback::ShowReward(
            paid, TextFormat::Format("RANK UP TO LEVEL {0}\n<color=yellow>{1}</color>", shownLevel, name));
    }

    int payload = value;
    EventDispatcher::Instance()->PostEvent(EventID::ReceiveExp, nullptr, payload);
}
