/*
 * Holds the profile's fields as one macro table that generates no code until a caller supplies X.
 * UserProfile passes a different X for each job: declaring the members, initialising them, copying
 * a RawUserProfile in and copying one out. A row added here reaches all four, but RawUserProfile
 * needs a field of the same name, and UserProfile::kValueCount is a plain number to raise by hand.
 * The kind is pasted into macro and type names, so it must be Int, Bool, Float, Date or String.
 */
#pragma once
// The 59 values of the player's profile, in the order they are created:
// X(kind, field, tag, default). The tags are the stored format (enciphered
// store keys): keep them letter for letter ("data_last_login",
// "player_grenades_data", the fields without the "r" of "Progress").
#define USER_PROFILE_VALUES_HEAD(X) X(Int, dudodId, "current_dudod_id", 0)
// Kept apart from the head because the constructor writes the first initialiser itself and then
// expands these rows, each with a leading comma. The two defaults differ: a fresh profile starts
// with gunSpecialId at -1 and gunNormalId at 0, so not every id begins at zero.
#define USER_PROFILE_VALUES_GUNS(X)            \
    X(Int, gunSpecialId, "gun_special_id", -1) \
    X(Int, gunNormalId, "gun_normal_id", 0)
// For example, the isRemoveAds row becomes "BoolValue isRemoveAds;" in the class, an initialiser
// with "remove_ads" and false in the constructor, and "isRemoveAds.Set(d->isRemoveAds);" in
// ResetTo. A default is used only when the store has no entry, so changing one leaves existing
// profiles as they are. The date rows need StaticValue only where X uses the default, so the class
// declaration, which drops it, compiles without that header. Every row but the last ends in a
// backslash, and a line comment inside the table would swallow the rows after it.
#define USER_PROFILE_VALUES_REST(X)                                                             \
    X(Int, grenadeId, "grenade_id", 500)                                                        \
    X(Int, meleeWeaponId, "melee_weapon_id", 600)                                               \
    X(String, playerProfile, "player_profile", "")                                              \
    X(String, playerDudodData, "player_dudod_data", "")                                         \
    X(String, playerGunData, "player_gun_data", "")                                             \
    X(String, playerGrenadeData, "player_grenades_data", "")                                    \
    X(String, playerMeleeWeaponData, "player_melee_weapon_data", "")                            \
    X(String, playerCampaignProgessData, "player_campaign_progress_data", "")                   \
    X(String, playerCampaignStageProgessData, "player_campaign_stage_progress_data", "")        \
    X(String, playerCampaignRewardProgessData, "player_campaign_reward_progress_data", "")      \
    X(String, playerResourcesData, "player_resources_data", "")                                 \
    X(String, playerBoosterData, "player_booster_data", "")                                     \
    X(String, playerSelectingBooster, "player_selecting_booster", "")                           \
    X(String, playerDailyQuestData, "player_daily_quest_data", "")                              \
    X(String, playerAchievementData, "player_achievement_data", "")                             \
    X(String, playerDudodSkillData, "player_dudod_skill_data", "")                              \
    X(String, playerTutorialData, "player_tutorial_data", "")                                   \
    X(Date, dateLastLogin, "data_last_login", StaticValue::defaultDate)                         \
    X(Date, dateGetGift, "date_get_gift", StaticValue::defaultDate)                             \
    X(Int, getDailyGiftDay, "get_daily_gift_day", 1)                                            \
    X(Bool, isReceivedDailyGiftToday, "is_received_daily_gift_today", false)                    \
    X(Bool, isPassFirstWeek, "is_pass_first_week", false)                                       \
    X(Int, countViewAdsFreeCoin, "count_view_ads_free_coin", 0)                                 \
    X(Int, countShareFacebook, "count_share_facebook", 0)                                       \
    X(Int, countRewardInterstitialAds, "count_reward_interstitial_ads", 0)                      \
    X(Float, soundVolume, "sound_volume", 1.0f)                                                 \
    X(Float, musicVolume, "music_volume", 1.0f)                                                 \
    X(Bool, isRemoveAds, "remove_ads", false)                                                   \
    X(String, weekLastLogin, "week_last_login", "")                                             \
    X(Int, countPlayTournament, "count_play_tournament", 0)                                     \
    X(Bool, isClaimedRank1, "is_claimed_rank_1", false)                                         \
    X(Bool, isClaimedRank2, "is_claimed_rank_2", false)                                         \
    X(Bool, isClaimedRank3, "is_claimed_rank_3", false)                                         \
    X(Bool, isClaimedRank4, "is_claimed_rank_4", false)                                         \
    X(Bool, isClaimedRank5, "is_claimed_rank_5", false)                                         \
    X(Bool, isClaimedRank6, "is_claimed_rank_6", false)                                         \
    X(Bool, isShowUnlockTournament, "is_show_unlock_tournament", false)                         \
    X(String, tournamentGunProfile, "tournament_gun_profile", "")                               \
    X(Bool, isNoLongerRate, "is_no_longer_rate", false)                                         \
    X(Bool, isShowRateMap1, "is_show_rate_map_1", false)                                        \
    X(Bool, isShowRateMap2, "is_show_rate_map_2", false)                                        \
    X(Bool, isShowRateMap3, "is_show_rate_map_3", false)                                        \
    X(Bool, isFirstBuyGem100, "is_first_buy_gem_100", false)                                    \
    X(Bool, isFirstBuyGem300, "is_first_buy_gem_300", false)                                    \
    X(Bool, isFirstBuyGem500, "is_first_buy_gem_500", false)                                    \
    X(Bool, isFirstBuyGem1000, "is_first_buy_gem_1000", false)                                  \
    X(Bool, isFirstBuyGem2500, "is_first_buy_gem_2500", false)                                  \
    X(Bool, isFirstBuyGem5000, "is_first_buy_gem_5000", false)                                  \
    X(Bool, isPurchasedStarterPack, "is_purchased_starter_pack", false)                         \
    X(Bool, isPurchasedPackEverybodyFavorite, "is_purchased_pack_everybody_favorite", false)    \
    X(Bool, isPurchasedPackDragonBreath, "is_purchased_pack_dragon_breath", false)              \
    X(Bool, isPurchasedPackLetThereBeFire, "is_purchased_pack_let_there_be_fire", false)        \
    X(Bool, isPurchasedPackSnippingForDummies, "is_purchased_pack_snipping_for_dummies", false) \
    X(Bool, isPurchasedPackTaserLaser, "is_purchased_pack_taser_laser", false)                  \
    X(Bool, isPurchasedPackShockingSale, "is_purchased_pack_shocking_sale", false)              \
    X(Bool, isPurchasedPackUpgradeEnthusiast, "is_purchased_pack_upgrade_enthusiast", false)

// The whole table, for passes that treat all values alike. Rows have no separator between them, so
// X must bring its own, such as the semicolon after a declaration or a Set. The constructor
// bypasses this macro and names the groups itself; a new group must be added there too, or its
// values would get no initialiser.
#define USER_PROFILE_VALUES(X)  \
    USER_PROFILE_VALUES_HEAD(X) \
    USER_PROFILE_VALUES_GUNS(X) \
    USER_PROFILE_VALUES_REST(X)
