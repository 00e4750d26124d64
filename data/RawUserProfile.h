/*
 * Holds the whole profile as passive data: to_json writes a record out, from_json fills one, and
 * ProfileManager::Load takes one to reset the live profile. The record checks nothing itself.
 */
#pragma once
// The profile's 59 values as plain data, for export and restore. Fields are
// declared in the order of UserProfile's declarations (gunNormalId before
// gunSpecialId).
#include <string>

#include "core/JsonIO.h"
#include "sdk/DateTime.h"

struct RawUserProfile {
    int dudodId = 0;
    int gunNormalId = 0;
    int gunSpecialId = 0;
    int grenadeId = 0;
    int meleeWeaponId = 0;
    // These texts travel as JSON strings, not as nested objects: a quote inside one comes out
    // escaped, and to_json and from_json never look into the content.
    std::string playerProfile;
    std::string playerDudodData;
    std::string playerGunData;
    std::string playerGrenadeData;
    std::string playerMeleeWeaponData;
    std::string playerCampaignProgessData;
    std::string playerCampaignStageProgessData;
    std::string playerCampaignRewardProgessData;
    std::string playerResourcesData;
    std::string playerBoosterData;
    std::string playerSelectingBooster;
    std::string playerDailyQuestData;
    std::string playerAchievementData;
    std::string playerDudodSkillData;
    std::string playerTutorialData;
    // The braces give both dates a defined starting value, which stays when the JSON has no such
    // key.
    DateTime dateLastLogin{};
    DateTime dateGetGift{};
    int getDailyGiftDay = 0;
    bool isReceivedDailyGiftToday = false;
    bool isPassFirstWeek = false;
    int countViewAdsFreeCoin = 0;
    int countShareFacebook = 0;
    int countRewardInterstitialAds = 0;
    // Unlike the other numbers, the volumes start at 1, so a profile object without these keys
    // reads as 1 and not as 0.
    float soundVolume = 1;
    float musicVolume = 1;
    bool isRemoveAds = false;
    std::string weekLastLogin;
    int countPlayTournament = 0;
    bool isClaimedRank1 = false;
    bool isClaimedRank2 = false;
    bool isClaimedRank3 = false;
    bool isClaimedRank4 = false;
    bool isClaimedRank5 = false;
    bool isClaimedRank6 = false;
    bool isShowUnlockTournament = false;
    std::string tournamentGunProfile;
    bool isNoLongerRate = false;
    bool isShowRateMap1 = false;
    bool isShowRateMap2 = false;
    bool isShowRateMap3 = false;
    bool isFirstBuyGem100 = false;
    bool isFirstBuyGem300 = false;
    bool isFirstBuyGem500 = false;
    bool isFirstBuyGem1000 = false;
    bool isFirstBuyGem2500 = false;
    bool isFirstBuyGem5000 = false;
    bool isPurchasedStarterPack = false;
    bool isPurchasedPackEverybodyFavorite = false;
    bool isPurchasedPackDragonBreath = false;
    bool isPurchasedPackLetThereBeFire = false;
    bool isPurchasedPackSnippingForDummies = false;
    bool isPurchasedPackTaserLaser = false;
    bool isPurchasedPackShockingSale = false;
    bool isPurchasedPackUpgradeEnthusiast = false;
};

// Dates travel as "yyyy-MM-dd HH:mm:ss", the profile's own date text.
void to_json(Json& j, const DateTime& d);
// Throws a type_error for a value that is no string or does not parse; `d` is assigned only after
// a successful parse.
void from_json(const Json& j, DateTime& d);

void to_json(Json& j, const RawUserProfile& p);
// Throws if `j` is no object. Fields are filled one after another, so an exception on a later
// field leaves the earlier ones already changed; read into a fresh record and use it only on
// success.
void from_json(const Json& j, RawUserProfile& p);
