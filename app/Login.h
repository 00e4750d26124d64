#pragma once
// The one component of the "Login" scene. When created it fills the hub:
// every static table once per run, then every player collection from its
// profile value (a new player's from "JSON/New Player Data/"), converting
// and repairing what older saves left behind, and flushes the store once.
// When it starts it writes the version label; its play button shows an
// interstitial ad and, 0.02 s later, moves on to "Menu".
//
// A stored collection that cannot be read never stops the load: the store
// logs it, copies it aside and leaves it in place, and the collection starts
// from the new-player file in memory (see PlayerCollectionStore). The repairs
// below never act on a table that failed to load.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/text/LanguageListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class Login : public engine::Component, public engine::LanguageListener {
public:
    static constexpr const char* kTermVersion = "Game.Version";
    static constexpr float kPlayDelay = 0.02f;
    static constexpr float kFadingTime = 2;

    // Settings of the scene.
    engine::Ref<engine::Text> textVersion;
    engine::Ref<engine::Button> buttonPlay;  // its click calls PlayAsGuest

    static void DeclareFields(engine::Fields<Login>& f);
    const char* TypeName() const override { return "Login"; }
    void Awake() override;
    void Start() override;
    void OnLanguageChanged() override { OnLanguageChanges(); }

    // Rewrites the version label for the current language ("English": the
    // caption, then the number; "Persian": the number, then the caption; any
    // other language leaves the label alone).
    void OnLanguageChanges();
    // The play button. A press while the first one is on its way is ignored:
    // one ad and one scene change per scene.
    void PlayAsGuest();
    void PlayAsGuestWithDelay();

    // The two halves of the load, in their fixed order; the player's half is
    // PlayerData::Load.
    static void LoadStaticData();
    static void LoadPlayerData();
    // The achievement and daily-quest trackers, once per run.
    static void CreateProgressTrackers();

private:
    static void LoadStaticGunData();
    static void LoadStaticGrenadeData();
    static void LoadStaticMeleeWeaponData();
    static void LoadStaticCampaignStageData();
    static void LoadStaticCampaignBoxRewardData();
    static void LoadStaticRecommendGunData();
    static void LoadStaticDudodData();
    static void LoadStaticDudodSkillData();
    static void LoadStaticBoosterData();
    static void LoadStaticDailyQuestData();
    static void LoadStaticAchievementData();
    static void LoadStaticRankData();
    static void LoadStaticFreeGiftData();
    static void LoadStaticTournamentRankData();
    static void LoadQuestDescription();
    static void LoadRankName();
    static void LoadGunValueGem();
    static void LoadCampaignStageLevelData();

    bool isPlaying_ = false;
};
