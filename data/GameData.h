#pragma once
// GameData: the static hub of the run. Every component reaches the battle
// mode, the chosen stage, the run's flags, every static table and every player
// collection through these fields, at the time of use.
//
// Static tables are set once, by the first "Login" of the run, and never
// replaced. Player collections are replaced by every load ("Login", the data
// reset): code that keeps a collection across such a load keeps a stale one.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "data/BoosterType.h"
#include "data/GameMode.h"
#include "data/PlayerAchievementData.h"
#include "data/PlayerBoosterData.h"
#include "data/PlayerCampaignProgressData.h"
#include "data/PlayerCampaignRewardProgressData.h"
#include "data/PlayerCampaignStageProgressData.h"
#include "data/PlayerDailyQuestData.h"
#include "data/PlayerDudodData.h"
#include "data/PlayerDudodSkillData.h"
#include "data/PlayerGrenadeData.h"
#include "data/PlayerGunData.h"
#include "data/PlayerMeleeWeaponData.h"
#include "data/PlayerProfile.h"
#include "data/PlayerResourcesData.h"
#include "data/PlayerSelectingBooster.h"
#include "data/PlayerTournamentData.h"
#include "data/PlayerTutorialData.h"
#include "data/RewardData.h"
#include "data/StageData.h"
#include "data/StaticAchievementData.h"
#include "data/StaticBoosterData.h"
#include "data/StaticCampaignBoxRewardData.h"
#include "data/StaticCampaignStageData.h"
#include "data/StaticDailyQuestData.h"
#include "data/StaticDudodData.h"
#include "data/StaticDudodSkillData.h"
#include "data/StaticFreeGiftData.h"
#include "data/StaticGrenadeData.h"
#include "data/StaticGunData.h"
#include "data/StaticMeleeWeaponData.h"
#include "data/StaticRankData.h"
#include "data/StaticRecommendGunData.h"
#include "data/StaticTournamentRankData.h"

class GameData {
public:
    GameData() = delete;

    // The run.
    inline static GameMode mode = GameMode::Campaign;
    inline static std::optional<StageData> currentStage;  // written by the stage screen
    inline static bool isAutoFire = false;
    inline static bool isAutoCollectCoin = false;  // the coin magnet of this battle
    inline static bool isUseRevive = false;        // revived in this battle
    inline static bool isShowStarterPack = false;
    inline static bool isShowSpecialOffer = false;
    inline static bool isShowingTutorial = false;
    inline static PlayerTournamentData playerTournamentData;
    inline static BoosterType survivalUsingBooster = BoosterType::None;

    // Static tables.
    inline static std::unique_ptr<Dictionary<std::string, std::string>> questDescriptions;
    inline static std::unique_ptr<Dictionary<int, std::string>> rankNames;
    inline static std::unique_ptr<Dictionary<int, int>> gunValueGem;
    inline static std::unique_ptr<Dictionary<std::string, int>> campaignStageLevelData;
    inline static std::unique_ptr<_StaticRecommendGunData> staticRecommendGunData;
    inline static std::unique_ptr<_StaticDudodData> staticDudodData;
    inline static std::unique_ptr<_StaticDudodSkillData> staticDudodSkillData;
    inline static std::unique_ptr<_StaticGunData> staticGunData;
    inline static std::unique_ptr<_StaticGrenadeData> staticGrenadeData;
    inline static std::unique_ptr<_StaticMeleeWeaponData> staticMeleeWeaponData;
    inline static std::unique_ptr<_StaticCampaignStageData> staticCampaignStageData;
    inline static std::unique_ptr<_StaticCampaignBoxRewardData> staticCampaignBoxRewardData;
    inline static std::unique_ptr<_StaticBoosterData> staticBoosterData;
    inline static std::unique_ptr<_StaticDailyQuestData> staticDailyQuestData;
    inline static std::unique_ptr<_StaticAchievementData> staticAchievementData;
    inline static std::unique_ptr<_StaticRankData> staticRankData;
    inline static std::unique_ptr<_StaticFreeGiftData> staticFreeGiftData;
    inline static std::unique_ptr<_StaticTournamentRankData> staticTournamentRankData;
    inline static std::unique_ptr<Dictionary<int, std::vector<RewardData>>> tournamentTopRankRewards;

    // Player collections. Shared, so code still holding one across a reload
    // (the settings reset reloads them) keeps a stale but valid object.
    inline static std::shared_ptr<_PlayerProfile> playerProfile;
    inline static std::shared_ptr<_PlayerResourcesData> playerResources;
    inline static std::shared_ptr<_PlayerDudodData> playerDudods;
    inline static std::shared_ptr<_PlayerDudodSkillData> playerDudodSkills;
    inline static std::shared_ptr<_PlayerGunData> playerGuns;
    inline static std::shared_ptr<_PlayerGrenadeData> playerGrenades;
    inline static std::shared_ptr<_PlayerMeleeWeaponData> playerMeleeWeapons;
    // The old form, set only when an old save was converted in this run.
    inline static std::shared_ptr<_PlayerCampaignProgressData> playerCampaignProgress;
    inline static std::shared_ptr<_PlayerCampaignStageProgressData> playerCampaignStageProgress;
    inline static std::shared_ptr<_PlayerCampaignRewardProgressData> playerCampaignRewardProgress;
    inline static std::shared_ptr<_PlayerBoosterData> playerBoosters;
    inline static std::shared_ptr<_PlayerSelectingBooster> selectingBoosters;
    inline static std::shared_ptr<_PlayerDailyQuestData> playerDailyQuests;
    inline static std::shared_ptr<_PlayerAchievementData> playerAchievements;
    inline static std::shared_ptr<_PlayerTutorialData> playerTutorials;

    // The free-gift countdown.
    inline static int durationNextGift = 0;     // seconds left; 0 or less: a gift is ready
    inline static float timeCloseFreeGift = 0;  // real time since start-up when the gift list was last hidden

    // Every field back to its start value, as a new run would have it (tests).
    static void ResetForTests();
};
