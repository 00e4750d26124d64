/*
 * Puts the shared state of the run back to its start values in one call, so that a test does not
 * inherit what an earlier one left.
 */
#include "data/GameData.h"

void GameData::ResetForTests() {
    mode = GameMode::Campaign;
    currentStage.reset();
    isAutoFire = false;
    isAutoCollectCoin = false;
    isUseRevive = false;
    isShowStarterPack = false;
    isShowSpecialOffer = false;
    isShowingTutorial = false;
    playerTournamentData = PlayerTournamentData{};
    survivalUsingBooster = BoosterType::None;

    // Destroys the tables, as each unique_ptr is the sole owner: pointers taken from them earlier
    // dangle after this.
    questDescriptions.reset();
    rankNames.reset();
    gunValueGem.reset();
    campaignStageLevelData.reset();
    staticRecommendGunData.reset();
    staticDudodData.reset();
    staticDudodSkillData.reset();
    staticGunData.reset();
    staticGrenadeData.reset();
    staticMeleeWeaponData.reset();
    staticCampaignStageData.reset();
    staticCampaignBoxRewardData.reset();
    staticBoosterData.reset();
    staticDailyQuestData.reset();
    staticAchievementData.reset();
    staticRankData.reset();
    staticFreeGiftData.reset();
    staticTournamentRankData.reset();
    tournamentTopRankRewards.reset();

    playerProfile.reset();
    playerResources.reset();
    playerDudods.reset();
    playerDudodSkills.reset();
    playerGuns.reset();
    playerGrenades.reset();
    playerMeleeWeapons.reset();
    playerCampaignProgress.reset();
    playerCampaignStageProgress.reset();
    playerCampaignRewardProgress.reset();
    playerBoosters.reset();
    selectingBoosters.reset();
    playerDailyQuests.reset();
    playerAchievements.reset();
    playerTutorials.reset();

    // The wait and its mark go back together: a wait kept beside a mark of 0 would lose all the
    // time since start-up at the next settling.
    durationNextGift = 0;
    timeCloseFreeGift = 0;
}
