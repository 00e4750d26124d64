#pragma once
// The controller of the "Menu" scene: it switches the panels, answers the
// back button (Escape, Backspace, a phone's back key), keeps the main
// screen's badges current, opens the daily gift on a new day, starts the
// survival and tournament battles, toggles the language and opens the game
// services' screens. Its screen request lives in MenuNavigation, below the
// battle that writes it; the menu honours it once when it starts.
//
// The panels that later screens fill (hero, weapon, skill tree, quests, shop,
// rewarded video, daily gift, free gifts, tournament) are shown and hidden
// here by their objects only.
#include <string>
#include <vector>

#include "core/StaticValue.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/HudTournamentRanking.h"
#include "sdk/DateTime.h"
#include "ui/MenuNavigation.h"

class FreeGiftController;

class MainMenu : public engine::Component {
public:
    inline static MainMenuNavigation& navigation = MenuNavigation::mainMenu;

    enum class SceneMenu {
        Main = 0,
        Campaign = 1,
        Soldier = 2,
        Weapons = 3,
        Setting = 4,
        Quests = 5,
        Tournament = 6,
        SkillTree = 7
    };
    enum class ShopTab { Coin, Gem, Essential };

    static constexpr float kWaitSeconds = 15;
    static constexpr const char* kTermExitDescribe = "Game.Notice.ExitGameDescribe";
    static constexpr const char* kTermExitTitle = "Game.Notice.ExitGameTitle";
    static constexpr const char* kTermSurvivalLocked = "MainMenu.Survival.UnlockNote";
    static constexpr const char* kTermNotAvailable = "Google.Ads.NotAvalableNow";
    static constexpr const char* kTermFetching = "Game.Notice.Fetching";
    static constexpr const char* kTermUpdateDescribe = "Game.Notice.UpdateDescribe";
    static constexpr const char* kTermLateUpdateDescribe = "Game.Notice.LateUpdateDescribe";
    static constexpr const char* kTermUpdateTitle = "Game.Notice.UpdateTitle";
    static constexpr const char* kVerificationFailed = "Data verification failed. Please try again!";
    static constexpr const char* kNoticeTitle = "NOTICE";
    static constexpr int kCodeLateUpdate = 2;
    // Survival opens with the first map cleared on Normal: by then the player
    // has fought every kind the first arena sends.
    static constexpr const char* kSurvivalUnlockStage = "1.8";

    // Panels (scene objects shown by activating them).
    engine::Ref<engine::GameObject> panelMainMenu, panelSoldier, panelWeapon, panelSelectStage, panelQuests, panelIap,
        panelSkillTree, panelRewardedVideo, panelDailyGift, panelFreeGift, popupRank;
    engine::Ref<engine::GameObject> MoreGames, gotoPanelRewardedVideo;
    engine::Ref<engine::Button> btnShowDailyGift, btnUpdate;
    engine::Ref<engine::GameObject> btnSkill;
    engine::Ref<HudTournamentRanking> hudTournament;  // its popupRank is the tournament popup
    engine::Ref<engine::Text> shopTabTitle;           // the shop's heading tells which tab opened
    engine::Ref<FreeGiftController> freeGiftController;
    // Badges.
    engine::Ref<engine::GameObject> notiWeapon, notiSoldier, notiDailyGift, notiFreeGift;
    engine::Ref<engine::Text> notiQuests, numberUnusedSkillPoints;
    // Survival entry.
    std::string unlockedLevelString = kSurvivalUnlockStage;
    std::vector<engine::Ref<engine::Image>> SurvivalState;
    std::vector<engine::SpritePtr> SurvivalLocked, SurvivalUnlocked;
    engine::Ref<engine::Image> surivvalText;
    engine::SpritePtr survivalTextLockedEn, survivalTextUnlockedEn, survivalTextLockedFa, survivalTextUnlockedFa;
    engine::Ref<engine::GameObject> New, OpenNow;
    std::string developerPageUrl;
    // The main screen's entry animations, each played once at start-up.
    std::vector<engine::Ref<engine::ClipAnimation>> starterAnims;

    SceneMenu currentScene = SceneMenu::Main;
    bool isWaitingShowDailyGift = false;
    bool isNewVersionAvailable = false;
    ShopTab shopTab = ShopTab::Coin;
    // The daily gift calendar's date, from the last NewDay notice.
    inline static DateTime dailyGiftDate = StaticValue::defaultDate;

    static void DeclareFields(engine::Fields<MainMenu>& f);
    const char* TypeName() const override { return "MainMenu"; }
    void Awake() override;
    void Start() override;
    void Update() override;
    // A click in the menu is one action: what it changed reaches the disk in
    // one commit at the end of its frame.
    void LateUpdate() override;

    // The scene's buttons.
    void ShowCampaign();
    void ShowWeapon();
    void ShowSoldiers();
    void ShowSkillTree();
    void ShowQuests();
    void ShowMainMenu();
    void ShowBuyCoinPack();
    void ShowBuyGemPack();
    void ShowBuyIapPacks();
    void ShowRewardedVideoPanel();
    void ShowSetting();
    void ShowTournament();
    void ShowDailyGift();
    void HideDailyGift();
    void ShowFreeGift();
    void CloseFreeGift();
    void CloseTournament();
    void PlaySurvival();
    void Back();
    void OnMainLanguageChanges();
    void ShowLeaderboard();
    void ShowAchievementsUI();
    void MoreGameLink();
    void ShowNewVersionUpdate();
    void CheckNotificationFreeGifts();

    void CheckAllNotifications();
    void UpdateSurvivalModeSate();
    bool IsSurvivalUnlocked() const;
    // The tournament entry once the tournament popup has done its checks.
    void StartTournament(int priceEntrance);

    // English <-> Persian; any other language (or one the tables lack) comes
    // back to English.
    static std::string ToggledLanguage(const std::string& current);

private:
    void WireButtons();
    void ShowShop(ShopTab tab);
    void OnNewDay(const std::string& date);
    void TutorialCheck();
    static void Click();
    static bool Shown(const engine::Ref<engine::GameObject>& o);
    static void SetShown(const engine::Ref<engine::GameObject>& o, bool shown);
    void OnClickCancelKey();
    bool newDayDated_ = false;
};
