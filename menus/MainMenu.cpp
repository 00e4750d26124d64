/*
 * Drives the main menu: it switches panels, answers the buttons and the back key, keeps the badges
 * current and starts survival and tournament runs. The Show methods hide sibling panels, and those
 * for a main section record it in currentScene; the shop leaves that value alone, so Back knows
 * where to return. Events arrive through the bus listeners set in Awake, and Start then applies
 * the one-time steps, among them the panel asked for by the battle. Tournament entry goes through
 * the clock service, and payment is taken only after its answer.
 */
#include "menus/MainMenu.h"

#include <cstdio>

#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "core/Utility.h"
#include "data/GameData.h"
#include "data/MapUtils.h"
#include "data/PlayerAchievementData.h"
#include "data/PlayerDailyQuestData.h"
#include "data/PlayerData.h"
#include "data/PlayerDudodSkillData.h"
#include "data/PlayerGunData.h"
#include "data/PlayerTutorialData.h"
#include "data/ProfileManager.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/text/Localization.h"
#include "hud/HudTermText.h"
#include "menus/FreeGiftController.h"
#include "menus/MenuBattleStart.h"
#include "menus/Setting.h"
#include "menus/ShopIAP.h"
#include "progression/MainMenuAnimationEvent.h"
#include "progression/TutorialMenuController.h"
#include "sdk/DateTime.h"
#include "services/GameServices.h"
#include "services/MasterInfo.h"
#include "ui/Popup.h"
#include "ui/Rate.h"

REGISTER_COMPONENT(MainMenu)

void MainMenu::DeclareFields(engine::Fields<MainMenu>& f) {
    f.Add("panelMainMenu", &MainMenu::panelMainMenu)
        .Add("panelSoldier", &MainMenu::panelSoldier)
        .Add("panelWeapon", &MainMenu::panelWeapon)
        .Add("panelSelectStage", &MainMenu::panelSelectStage)
        .Add("panelQuests", &MainMenu::panelQuests)
        .Add("panelIap", &MainMenu::panelIap)
        .Add("panelSkillTree", &MainMenu::panelSkillTree)
        .Add("panelRewardedVideo", &MainMenu::panelRewardedVideo)
        .Add("panelDailyGift", &MainMenu::panelDailyGift)
        .Add("panelFreeGift", &MainMenu::panelFreeGift)
        .Add("popupRank", &MainMenu::popupRank)
        .Add("hudTournament", &MainMenu::hudTournament)
        .Add("MoreGames", &MainMenu::MoreGames)
        .Add("gotoPanelRewardedVideo", &MainMenu::gotoPanelRewardedVideo)
        .Add("btnShowDailyGift", &MainMenu::btnShowDailyGift)
        .Add("btnUpdate", &MainMenu::btnUpdate)
        .Add("btnSkill", &MainMenu::btnSkill)
        .Add("shopTabTitle", &MainMenu::shopTabTitle)
        .Add("freeGiftController", &MainMenu::freeGiftController)
        .Add("notiWeapon", &MainMenu::notiWeapon)
        .Add("notiSoldier", &MainMenu::notiSoldier)
        .Add("notiDailyGift", &MainMenu::notiDailyGift)
        .Add("notiFreeGift", &MainMenu::notiFreeGift)
        .Add("notiQuests", &MainMenu::notiQuests)
        .Add("numberUnusedSkillPoints", &MainMenu::numberUnusedSkillPoints)
        .Add("unlockedLevelString", &MainMenu::unlockedLevelString)
        .Add("SurvivalState", &MainMenu::SurvivalState)
        .Add("SurvivalLocked", &MainMenu::SurvivalLocked)
        .Add("SurvivalUnlocked", &MainMenu::SurvivalUnlocked)
        .Add("surivvalText", &MainMenu::surivvalText)
        .Add("survivalTextLockedEn", &MainMenu::survivalTextLockedEn)
        .Add("survivalTextUnlockedEn", &MainMenu::survivalTextUnlockedEn)
        .Add("survivalTextLockedFa", &MainMenu::survivalTextLockedFa)
        .Add("survivalTextUnlockedFa", &MainMenu::survivalTextUnlockedFa)
        .Add("New", &MainMenu::New)
        .Add("OpenNow", &MainMenu::OpenNow)
        .Add("developerPageUrl", &MainMenu::developerPageUrl)
        .Add("starterAnims", &MainMenu::starterAnims);
}

namespace {

// Counts as not done while the tutorial data is missing, so whatever waits for a lesson stays off.
bool TutorialDone(TutorialType type) {
    return GameData::playerTutorials && GameData::playerTutorials->IsCompletedStep(type);
}

// Without a popup service the message is dropped silently.
void Toast(const char* term) {
    if (Popup* popup = Popup::Instance())
        popup->ShowToastMessage(engine::Localization::GetTranslation(term), ToastLength::Long);
}

// The usual text has 19 characters, as in "2024-05-06 07:08:09", and fits the buffer; snprintf
// would cut a longer one instead of writing past the end. It feeds only the log.
std::string DateText(const DateTime& d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, d.hour, d.minute, d.second);
    return buf;
}

}  // namespace

void MainMenu::Click() {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfxClick();
}

// Reads the object's own switch, not its parents', and takes an unset reference as hidden.
bool MainMenu::Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }

void MainMenu::SetShown(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

void MainMenu::Awake() {
    // A battle may have left the clock stopped or slowed.
    engine::Time::timeScale = 1;
    // The handlers below hold a bare this, so they must not outlive the menu; it is passed to each
    // registration as the owner.
    EventDispatcher* bus = EventDispatcher::Instance();
    bus->RegisterListener(
        EventID::CheckTimeNewDayDone,
        [this](engine::Component*) {
            // The gift button can be pressed once the new-day check has finished, as the state of
            // today's gift is settled by then.
            if (btnShowDailyGift) btnShowDailyGift->SetInteractable(true);
            CheckAllNotifications();
        },
        this);
    bus->RegisterListener(
        EventID::ViewAdsGetFreeCoin, [this](engine::Component*) { CheckAllNotifications(); }, this);
    bus->RegisterListener(
        EventID::ClaimDailyGift, [this](engine::Component*) { CheckAllNotifications(); }, this);
    bus->RegisterListener(
        EventID::BuySpecialOffer, [this](engine::Component*) { CheckAllNotifications(); }, this);
    // The character lesson goes on into the skill tree once the soldier has
    // his first skill point: its entry shows for that, not only after the lesson.
    bus->RegisterListener(
        EventID::SubStepUpgradeDudodToLevel2, [this](engine::Component*) { SetShown(btnSkill, true); }, this);
    // The price posted by HudTournamentRanking::Challenge: gems, or 0 for a ticket.
    bus->RegisterListener<int>(
        EventID::ClickStartTournament, [this](engine::Component*, int& price) { StartTournament(price); }, this);
    // A dated notice is read first; the plain listener then acts on it, or on
    // the default date when the notice came without one.
    bus->RegisterListener<DateTime>(
        EventID::NewDay,
        [this](engine::Component*, DateTime& date) {
            dailyGiftDate = date;
            newDayDated_ = true;
        },
        this);
    bus->RegisterListener(
        EventID::NewDay,
        [this](engine::Component*) {
            if (!newDayDated_) dailyGiftDate = StaticValue::defaultDate;
            // Lowered after use: left up, a later notice without a date would reuse the date of
            // this one.
            newDayDated_ = false;
            OnNewDay(DateText(dailyGiftDate));
        },
        this);
    // Sets only the flag; Update brings the button in line with it on its next run.
    bus->RegisterListener(
        EventID::NewVersionAvailable, [this](engine::Component*) { isNewVersionAvailable = true; }, this);
    WireButtons();
}

// The gift opens at once only over the main panel. Elsewhere the flag holds it until ShowMainMenu,
// so it does not cover a panel in use.
void MainMenu::OnNewDay(const std::string& date) {
    if (currentScene == SceneMenu::Main)
        ShowDailyGift();
    else
        isWaitingShowDailyGift = true;
    DebugCustom::Log("Receive Event Daily Gift: " + date);
}

void MainMenu::WireButtons() {
    // Paths start at this object's transform. A missing object or button costs a warning and that
    // one binding, and the rest are still wired, so a renamed scene object shows up in the log.
    auto bind = [this](const char* path, std::function<void()> fn) {
        engine::Transform* t = transform()->Find(path);
        engine::Button* b = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
        if (b == nullptr) {
            DebugCustom::LogWarning(std::string("[MainMenu] No button ") + path);
            return;
        }
        b->onClick.AddListener(std::move(fn));
    };
    bind("Panel Main Menu/Button Campaign", [this] { ShowCampaign(); });
    bind("Panel Main Menu/Button Survival", [this] { PlaySurvival(); });
    bind("Panel Main Menu/Button Tournament", [this] { ShowTournament(); });
    bind("Panel Main Menu/Button Weapon", [this] { ShowWeapon(); });
    bind("Panel Main Menu/Button Soldier", [this] { ShowSoldiers(); });
    bind("Panel Main Menu/Button Quests", [this] { ShowQuests(); });
    bind("Panel Main Menu/Button Shop", [this] { ShowBuyIapPacks(); });
    bind("Panel Main Menu/Button Daily Gift", [this] { ShowDailyGift(); });
    bind("Panel Main Menu/Button Free Gift", [this] { ShowFreeGift(); });
    bind("Panel Main Menu/Button Rewarded Video", [this] { ShowRewardedVideoPanel(); });
    bind("Panel Main Menu/Button Update", [this] { ShowNewVersionUpdate(); });
    bind("Panel Main Menu/Button Leaderboard", [this] { ShowLeaderboard(); });
    bind("Panel Main Menu/Button Achievements", [this] { ShowAchievementsUI(); });
    bind("Panel Main Menu/Button Language", [this] { OnMainLanguageChanges(); });
    bind("Panel Main Menu/More Games/Button Open", [this] { MoreGameLink(); });
    // The header's plus buttons and the shop's own tabs end in the same ShowShop call, so they
    // work with the shop open or closed.
    bind("Header/Coin/Button Plus", [this] { ShowBuyCoinPack(); });
    bind("Header/Gem/Button Plus", [this] { ShowBuyGemPack(); });
    bind("Header/Button Setting", [this] { ShowSetting(); });
    bind("Panel Soldier/Button Skill Tree", [this] { ShowSkillTree(); });
    bind("Panel Shop/Tab Coins", [this] { ShowBuyCoinPack(); });
    bind("Panel Shop/Tab Gems", [this] { ShowBuyGemPack(); });
    bind("Panel Shop/Tab Essentials", [this] { ShowBuyIapPacks(); });
    bind("Panel Shop/Points/Button Get Points", [this] { ShowRewardedVideoPanel(); });
    // Every panel's own back button is the device's back.
    for (const char* panel :
         {"Panel Select Stage", "Panel Soldier", "Panel Weapon", "Panel Skill Tree", "Panel Quests",
          "Panel Rewarded Video", "Panel Daily Gift", "Panel Free Gift", "Panel Tournament", "Panel Shop"})
        bind((std::string(panel) + "/Button Back").c_str(), [this] { Back(); });
}

void MainMenu::Start() {
    // 1. The invitation to other games, now and then once every tutorial is done.
    const int r = engine::Random::Range(0, 99);
    // Data that is not loaded counts as unfinished lessons, which keeps the invitation hidden.
    const bool allTutorials = TutorialDone(TutorialType::ActionInGame) && TutorialDone(TutorialType::Booster) &&
                              TutorialDone(TutorialType::Character) && TutorialDone(TutorialType::FreeGift) &&
                              TutorialDone(TutorialType::Mission) && TutorialDone(TutorialType::Weapon) &&
                              TutorialDone(TutorialType::WorldMap);
    const bool panelOpen = Shown(panelSoldier) || Shown(panelWeapon) || Shown(panelSkillTree) ||
                           Shown(panelSelectStage) || Shown(panelQuests) || Shown(panelDailyGift);
    // The remainder test lets it through on about one start in three.
    SetShown(MoreGames, allTutorials && !panelOpen && r % 3 == 0);
    // 2.
    UpdateSurvivalModeSate();
    // 3.
    if (SoundManager* s = SoundManager::Instance()) {
        // Must come before the navigation step: the Show methods there play a click, which a later
        // stop would cut off.
        s->StopSfx();
        s->PlayMusic(StaticValue::SOUND_MUSIC_MENU);
    }
    // 4. The request left by the battle, once.
    switch (navigation) {
        // Runs the same methods as the buttons, so the panel, currentScene and the click sound
        // come out as if the player had pressed them.
        case MainMenuNavigation::OpenWorldMap: ShowCampaign(); break;
        case MainMenuNavigation::ShowUpgradeWeapon: ShowWeapon(); break;
        case MainMenuNavigation::ShowUpgradeSoldier: ShowSoldiers(); break;
        case MainMenuNavigation::ShowUpgradeSkill: ShowSkillTree(); break;
        case MainMenuNavigation::None: break;
    }
    navigation = MainMenuNavigation::None;
    // 5. and 6.
    if (freeGiftController) freeGiftController->Init();
    // Follows the controller's Init because, where there is a controller, the check is handed to
    // it.
    CheckNotificationFreeGifts();
    CheckAllNotifications();
    // 7.
    for (const auto& anim : starterAnims)
        if (anim) anim->Play(anim->defaultClip);
    // 8.
    SetShown(btnSkill, TutorialDone(TutorialType::Character));
    // 9.
    const bool firstPassed = MapUtils::IsStagePassed("1.1", Difficulty::Normal);
    // Two one-time steps spread over separate starts: the first start after stage 1.1 is passed
    // raises the starter pack flag, and a later one raises the special offer flag. The else keeps
    // both from happening in one start. A pack already bought only silences the sound; its flag is
    // raised all the same.
    if (!GameData::isShowStarterPack && firstPassed) {
        GameData::isShowStarterPack = true;
        UserProfile* profile = ProfileManager::UserProfile();
        if (profile && !static_cast<bool>(profile->isPurchasedStarterPack))
            if (SoundManager* s = SoundManager::Instance()) s->PlaySfx(StaticValue::SOUND_SFX_SHOW_DIALOG);
    } else if (GameData::isShowStarterPack && !GameData::isShowSpecialOffer && firstPassed) {
        GameData::isShowSpecialOffer = true;
    }
    if (btnUpdate) btnUpdate->gameObject()->SetActive(isNewVersionAvailable);
}

// Changes made during a frame are gathered into one Commit here, instead of one for each change.
void MainMenu::LateUpdate() {
    if (PlayerData::HasPendingChanges()) PlayerData::Commit("menu");
}

void MainMenu::Update() {
    // The device's back key takes the same route as the panels' back buttons.
    if (engine::Input::GetButtonDown(engine::Input::kCancel)) OnClickCancelKey();
    // Compared first, so the object is switched only when the flag has changed, by the version
    // event or by one of the update popups.
    if (btnUpdate && btnUpdate->gameObject()->activeSelf() != isNewVersionAvailable)
        btnUpdate->gameObject()->SetActive(isNewVersionAvailable);
}

void MainMenu::OnClickCancelKey() { Back(); }

// ---------------------------------------------------------------- panels

void MainMenu::ShowCampaign() {
    Click();
    // Recorded for Back: when the shop is opened from here, this value says which panel to bring
    // back. The other section methods follow the same pattern.
    currentScene = SceneMenu::Campaign;
    SetShown(panelMainMenu, false);
    SetShown(panelSoldier, false);
    SetShown(panelWeapon, false);
    SetShown(panelQuests, false);
    SetShown(panelSelectStage, true);
}

void MainMenu::ShowWeapon() {
    Click();
    currentScene = SceneMenu::Weapons;
    SetShown(panelMainMenu, false);
    SetShown(panelSoldier, false);
    SetShown(panelSelectStage, false);
    SetShown(panelQuests, false);
    SetShown(panelWeapon, true);
}

void MainMenu::ShowSoldiers() {
    Click();
    currentScene = SceneMenu::Soldier;
    SetShown(panelMainMenu, false);
    SetShown(panelWeapon, false);
    SetShown(panelSelectStage, false);
    SetShown(panelQuests, false);
    SetShown(panelSoldier, true);
}

void MainMenu::ShowSkillTree() {
    Click();
    currentScene = SceneMenu::SkillTree;
    // The tree takes the place of the soldier panel, and Back returns there rather than to the
    // main panel.
    SetShown(panelSoldier, false);
    SetShown(panelSkillTree, true);
    // Posted after the panel is on, so a lesson that reacts to it finds the tree already showing.
    if (GameData::isShowingTutorial) EventDispatcher::Instance()->PostEvent(EventID::SubStepEnterSkillTree, this);
}

void MainMenu::ShowQuests() {
    Click();
    currentScene = SceneMenu::Quests;
    SetShown(panelMainMenu, false);
    SetShown(panelSoldier, false);
    SetShown(panelWeapon, false);
    SetShown(panelSelectStage, false);
    SetShown(panelQuests, true);
    // The lesson's step is reported only while a lesson runs, and after the quests are visible.
    if (GameData::isShowingTutorial) EventDispatcher::Instance()->PostEvent(EventID::SubStepClickMission, this);
}

// Plays no click of its own, as Back has already played one. A gift held back by OnNewDay opens
// now, and the badges are counted again because the panel just left may have changed them.
void MainMenu::ShowMainMenu() {
    currentScene = SceneMenu::Main;
    SetShown(panelMainMenu, true);
    if (isWaitingShowDailyGift) ShowDailyGift();
    TutorialCheck();
    CheckAllNotifications();
}

void MainMenu::TutorialCheck() {
    // A scene without the tutorial's holder shows nothing, so nothing blocks the menu.
    if (!TutorialDone(TutorialType::WorldMap) || !TutorialMenuController::Exists()) return;
    // One lesson at a time: Mission first, then FreeGift once Mission is done. Both wait for
    // WorldMap.
    if (!TutorialDone(TutorialType::Mission))
        TutorialMenuController::Instance()->ShowTutorial(TutorialType::Mission);
    else if (!TutorialDone(TutorialType::FreeGift))
        TutorialMenuController::Instance()->ShowTutorial(TutorialType::FreeGift);
}

// Opens the shop over whichever section is current. currentScene is deliberately not touched: with
// Weapons current, a press on the coin plus opens the shop, and Back shows the weapon panel again.
void MainMenu::ShowShop(ShopTab tab) {
    ShopIAP* shop = panelIap ? panelIap->GetComponent<ShopIAP>() : nullptr;
    if (shop == nullptr) Click();  // the shop's tabs play their own
    SetShown(panelMainMenu, false);
    SetShown(panelSoldier, false);
    SetShown(panelWeapon, false);
    SetShown(panelSelectStage, false);
    SetShown(panelDailyGift, false);
    SetShown(panelSkillTree, false);
    SetShown(panelRewardedVideo, false);
    SetShown(panelIap, true);
    shopTab = tab;
    // The shop panel is already on when its tab is opened.
    if (shop) {
        switch (tab) {
            case ShopTab::Coin: shop->OpenCoinShop(); break;
            case ShopTab::Gem: shop->OpenGemShop(); break;
            case ShopTab::Essential: shop->OpenEssentialShop(); break;
        }
    }
    // Indexed by the value of the tab, so the order here must stay that of ShopTab; a new tab
    // needs its term in the same place.
    static const char* const kTerms[] = {"MainMenu.Shop.Coins", "MainMenu.Shop.Gems", "MainMenu.Shop.Essentials"};
    // The term is changed on the label's own component, and Refresh then shows the new title at
    // once.
    if (HudTermText* title = shopTabTitle ? shopTabTitle->gameObject()->GetComponent<HudTermText>() : nullptr) {
        title->term = kTerms[static_cast<int>(tab)];
        title->Refresh();
    }
}

void MainMenu::ShowBuyCoinPack() { ShowShop(ShopTab::Coin); }
void MainMenu::ShowBuyGemPack() { ShowShop(ShopTab::Gem); }
void MainMenu::ShowBuyIapPacks() { ShowShop(ShopTab::Essential); }

void MainMenu::ShowRewardedVideoPanel() {
    Click();
    // The shortcut to this panel is hidden while the panel is open; Back puts it on again.
    SetShown(gotoPanelRewardedVideo, false);
    SetShown(panelMainMenu, false);
    SetShown(panelSoldier, false);
    SetShown(panelWeapon, false);
    SetShown(panelSelectStage, false);
    SetShown(panelDailyGift, false);
    SetShown(panelSkillTree, false);
    SetShown(panelIap, false);
    SetShown(panelRewardedVideo, true);
    // The rewarded-video panel shows its points only; the shop behind it is
    // hidden, so its gem tab is not opened from here.
}

void MainMenu::ShowSetting() {
    Click();
    DebugCustom::Log("ShowSetting");
    Popup* popup = Popup::Instance();
    // Without the popup or its settings object, only the click is heard.
    if (popup == nullptr || !popup->setting) return;
    // The component's own Show is preferred; an object without it is simply turned on.
    if (auto* setting = popup->setting->GetComponent<Setting>())
        setting->Show();
    else
        popup->setting->SetActive(true);
}

void MainMenu::ShowDailyGift() {
    // A lesson would block the gift's Back: it steps aside (keeping its
    // place) and comes back when the gift closes.
    if (GameData::isShowingTutorial && TutorialMenuController::Exists())
        TutorialMenuController::Instance()->ShowTutorial(TutorialType::MenuFeatures);
    SetShown(panelDailyGift, true);
    // Clears the held-back request even when the gift was opened by hand, so ShowMainMenu does not
    // open it a second time.
    isWaitingShowDailyGift = false;
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfx(StaticValue::SOUND_SFX_SHOW_DAILY_GIFT);
}

void MainMenu::HideDailyGift() {
    SetShown(panelDailyGift, false);
    // The intro's lesson waits while the gift is open; its turn comes now.
    if (auto* intro = engine::World::Get().FindObjectOfType<MainMenuAnimationEvent>()) intro->OnAnimationComplete();
    // A gift closed without being claimed leaves its button usable. Without a profile the button
    // keeps its state.
    UserProfile* profile = ProfileManager::UserProfile();
    if (profile && !static_cast<bool>(profile->isReceivedDailyGiftToday) && btnShowDailyGift)
        btnShowDailyGift->SetInteractable(true);
}

void MainMenu::ShowFreeGift() {
    Click();
    // The panel opens on top and hides nothing, so closing it needs no other panel restored.
    SetShown(panelFreeGift, true);
    if (GameData::isShowingTutorial && currentScene == SceneMenu::Main)
        EventDispatcher::Instance()->PostEvent(EventID::SubStepClickButtonFreeGift, this);
}

void MainMenu::CloseFreeGift() { SetShown(panelFreeGift, false); }

// The popup's own Close is used when there is one; otherwise the object is hidden directly.
void MainMenu::CloseTournament() {
    if (hudTournament)
        hudTournament->Close();
    else
        SetShown(popupRank, false);
}

void MainMenu::CheckNotificationFreeGifts() {
    // The controller, when present, decides about its own badge, and the plain rule below is
    // skipped.
    if (freeGiftController) {
        freeGiftController->CheckNotification();
        return;
    }
    // A free gift is ready when its wait is over.
    SetShown(notiFreeGift, GameData::durationNextGift <= 0);
}

// ---------------------------------------------------------------- badges

void MainMenu::CheckAllNotifications() {
    bool newGun = false;
    if (GameData::playerGuns)
        for (const auto& [id, gun] : *GameData::playerGuns)
            if (gun.isNew) newGun = true;
    SetShown(notiWeapon, newGun);

    // Summed over all entries: 2 unused points in one and 3 in another show 5.
    int points = 0;
    if (GameData::playerDudodSkills)
        for (const auto& [id, skills] : *GameData::playerDudodSkills)
            points += GameData::playerDudodSkills->GetUnusedSkillPoints(id);
    if (numberUnusedSkillPoints) {
        numberUnusedSkillPoints->SetText(std::to_string(points));
        // The number sits inside its badge, so the parent is switched and the label must have one.
        // At 0 the whole badge goes, not just the figure.
        numberUnusedSkillPoints->transform()->parent()->gameObject()->SetActive(points > 0);
    }
    SetShown(notiSoldier, points > 0);

    // Quests and achievements share a badge: 2 ready quests and 1 ready achievement show 3.
    int ready = 0;
    if (GameData::playerDailyQuests) ready += GameData::playerDailyQuests->GetNumberReadyQuest();
    if (GameData::playerAchievements) ready += GameData::playerAchievements->GetNumberReadyAchievement();
    if (notiQuests) {
        notiQuests->SetText(std::to_string(ready));
        notiQuests->transform()->parent()->gameObject()->SetActive(ready > 0);
    }

    UserProfile* profile = ProfileManager::UserProfile();
    // Without a profile the state of the gift is unknown, and the badge stays off.
    SetShown(notiDailyGift, profile && !static_cast<bool>(profile->isReceivedDailyGiftToday));
    CheckNotificationFreeGifts();
}

// ---------------------------------------------------------------- back

void MainMenu::Back() {
    // A running lesson swallows the press, without even a click, so the player cannot leave the
    // panel it points at.
    if (GameData::isShowingTutorial) return;
    Click();
    Popup* popup = Popup::Instance();
    // While the loading cover is up the press is ignored: an answer is still on its way and will
    // act on the menu.
    if (popup && popup->IsInstantLoading()) return;
    if (popup && popup->IsShowing()) {
        popup->Hide();
        return;
    }
    // Comes before the other panels because the shop opens on top of a section, and currentScene
    // still names that section.
    if (Shown(panelIap)) {
        switch (currentScene) {
            case SceneMenu::Main:
            case SceneMenu::Setting: ShowMainMenu(); break;
            case SceneMenu::Campaign: SetShown(panelSelectStage, true); break;
            case SceneMenu::Soldier: SetShown(panelSoldier, true); break;
            case SceneMenu::Weapons: SetShown(panelWeapon, true); break;
            case SceneMenu::Quests: SetShown(panelQuests, true); break;
            // Uses the full method, so the soldier panel is hidden again as well.
            case SceneMenu::SkillTree: ShowSkillTree(); break;
            case SceneMenu::Tournament: break;
        }
        SetShown(panelIap, false);
        return;
    }
    // The tree belongs to the soldier section, so one press leads there and the next to the main
    // panel.
    if (Shown(panelSkillTree)) {
        SetShown(panelSkillTree, false);
        ShowSoldiers();
        return;
    }
    if (Shown(panelDailyGift)) {
        HideDailyGift();
        return;
    }
    if (Shown(panelFreeGift)) {
        CloseFreeGift();
        return;
    }
    // The list holds pointers, so the references are not copied. The first panel found open is
    // closed and the main panel takes its place.
    for (const auto* panel : {&panelSoldier, &panelQuests, &panelWeapon, &panelSelectStage}) {
        if (Shown(*panel)) {
            SetShown(*panel, false);
            ShowMainMenu();
            return;
        }
    }
    if (Shown(popupRank)) {
        CloseTournament();
        ShowMainMenu();
        return;
    }
    if (Shown(panelRewardedVideo)) {
        SetShown(panelRewardedVideo, false);
        // Undoes the hiding done in ShowRewardedVideoPanel.
        SetShown(gotoPanelRewardedVideo, true);
        ShowMainMenu();
        return;
    }
    // Reached only when none of the layers above is open: the press then asks before quitting.
    // Without a popup service it does nothing, so the game never quits unasked.
    if (Shown(panelMainMenu) && popup) {
        popup->Show(engine::Localization::GetTranslation(kTermExitDescribe),
                    engine::Localization::GetTranslation(kTermExitTitle), PopupType::YesNo,
                    [] { engine::Engine::Quit(); });
    }
}

// ---------------------------------------------------------------- survival and tournament

bool MainMenu::IsSurvivalUnlocked() const { return MapUtils::IsStagePassed(unlockedLevelString, Difficulty::Normal); }

void MainMenu::UpdateSurvivalModeSate() {
    const bool unlocked = IsSurvivalUnlocked();
    // Any language other than English gets the second set of text pictures.
    const bool english = engine::Localization::CurrentLanguage() == engine::Localization::kEnglish;
    const auto& sprites = unlocked ? SurvivalUnlocked : SurvivalLocked;
    // Stops at the shorter list: three images with two sprites leave the third image unchanged.
    for (size_t i = 0; i < SurvivalState.size() && i < sprites.size(); ++i)
        if (SurvivalState[i]) SurvivalState[i]->sprite = sprites[i];
    if (surivvalText) {
        if (unlocked)
            surivvalText->sprite = english ? survivalTextUnlockedEn : survivalTextUnlockedFa;
        else
            surivvalText->sprite = english ? survivalTextLockedEn : survivalTextLockedFa;
    }
    // Locked survival hides both marks; once unlocked, they are left as they are, not turned on.
    if (!unlocked) {
        SetShown(New, false);
        SetShown(OpenNow, false);
    }
}

void MainMenu::PlaySurvival() {
    // Tested at each press, so a stage passed since the last redraw counts at once.
    if (IsSurvivalUnlocked()) {
        MenuBattleStart::Survival();
        return;
    }
    Toast(kTermSurvivalLocked);
}

void MainMenu::ShowTournament() {
    Click();
    Popup* popup = Popup::Instance();
    // The cover stays until the answer, so each way out from here has to take it down.
    if (popup) popup->ShowInstantLoading(static_cast<int>(kWaitSeconds));
    MasterInfo* clock = MasterInfo::Instance();
    if (clock == nullptr) {
        if (popup) popup->HideInstantLoading();
        Toast(kTermFetching);
        return;
    }
    // The answer may come after the menu is gone, so the callback holds a Ref and tests it.
    engine::Ref<MainMenu> self(this);
    clock->StartGetData(false, [self](const std::optional<MasterInfoResponse>& response) {
        Popup* p = Popup::Instance();
        // Taken down before the test of self: the popup is a separate service, and its cover must
        // go even when this menu no longer exists.
        if (p) p->HideInstantLoading();
        if (!self) return;
        if (!response) {
            Toast(kTermFetching);
            return;
        }
        // A reply opens the tournament popup.
        self->currentScene = SceneMenu::Tournament;
        // Turned on before it is filled: the popup's OnEnable draws the tab, timer and badge, and
        // FillInformation adds score, rank and price.
        SetShown(self->popupRank, true);
        if (self->hudTournament) self->hudTournament->FillInformation();
    });
}

// Asks the clock service first and pays afterwards. A failed answer or a demanded update returns
// before anything is counted or charged, so the player loses no ticket, gems or play of the day.
void MainMenu::StartTournament(int priceEntrance) {
    Popup* popup = Popup::Instance();
    if (popup) popup->ShowInstantLoading(static_cast<int>(kWaitSeconds));
    MasterInfo* clock = MasterInfo::Instance();
    engine::Ref<MainMenu> self(this);
    // The price is captured by value because the handler outlives this call.
    auto handler = [self, priceEntrance](const std::optional<MasterInfoResponse>& response) {
        Popup* p = Popup::Instance();
        if (p) p->HideInstantLoading();
        if (!response) {
            if (p) p->Show(kVerificationFailed, kNoticeTitle, PopupType::Ok);
            return;
        }
        if (response->code == kCodeLateUpdate) {
            if (p)
                p->Show(engine::Localization::GetTranslation(kTermLateUpdateDescribe),
                        engine::Localization::GetTranslation(kTermUpdateTitle), PopupType::Ok, [self] {
                            // The flag drops whether or not the store opened, and Update then
                            // hides the update button; a failure is told by toast.
                            if (!Utility::OpenStore()) Toast(Rate::kTermStoreUnavailable);
                            if (self) self->isNewVersionAvailable = false;
                        });
            return;
        }
        // The count decides the next price: a fourth play costs 150, and raising the count from 3
        // to 4 makes the next one 300.
        if (UserProfile* profile = ProfileManager::UserProfile())
            profile->countPlayTournament.Set(profile->countPlayTournament + 1);
        if (GameData::playerResources) {
            // Price 0 is the agreed sign for a ticket, set by FillInformation, so it must not be
            // read as a free entry.
            if (priceEntrance > 0)
                GameData::playerResources->ConsumeGem(priceEntrance);
            else
                GameData::playerResources->ConsumeTournamentTicket(1);
        }
        // Comes last, so the play is counted and paid before the battle takes over.
        MenuBattleStart::Survival(true);
    };
    if (clock == nullptr) {
        // A missing service goes through the same handler as a failed answer, so the cover is
        // removed and the same message appears.
        handler(std::nullopt);
        return;
    }
    clock->StartGetData(true, handler);
}

// ---------------------------------------------------------------- the rest

std::string MainMenu::ToggledLanguage(const std::string& current) {
    // Whatever is not English switches to English, so an unexpected current value still leads to a
    // known one.
    if (current == engine::Localization::kEnglish) return engine::Localization::kPersian;
    return engine::Localization::kEnglish;
}

void MainMenu::OnMainLanguageChanges() {
    Click();
    const std::string next = ToggledLanguage(engine::Localization::CurrentLanguage());
    // If the language cannot be set, the pictures stay in step with the old one.
    if (!engine::Localization::SetCurrentLanguage(next)) return;
    // The survival texts are sprites, not translated labels, so they have to be chosen again by
    // hand.
    UpdateSurvivalModeSate();
}

void MainMenu::ShowLeaderboard() {
    Click();
    // The service's screen needs a signed-in player; others get a toast instead of no response.
    if (GameServices::IsSignedIn())
        GameServices::ShowLeaderboardUI();
    else
        Toast(kTermNotAvailable);
}

void MainMenu::ShowAchievementsUI() {
    Click();
    if (GameServices::IsSignedIn())
        GameServices::ShowAchievementsUI();
    else
        Toast(kTermNotAvailable);
}

void MainMenu::MoreGameLink() {
    Click();
    // Hidden at the press, whether or not the page then opens.
    SetShown(MoreGames, false);
    // An empty address is not passed on; it counts as a page that did not open.
    if (!developerPageUrl.empty() && engine::Application::OpenURL(developerPageUrl)) {
        DebugCustom::Log("[MainMenu] Developer page opened: " + developerPageUrl);
        return;
    }
    // Nothing opened (no browser here): say so rather than pretend.
    DebugCustom::Log("[MainMenu] Developer page not opened: " + developerPageUrl);
    Toast(kTermNotAvailable);
}

void MainMenu::ShowNewVersionUpdate() {
    Click();
    Popup* popup = Popup::Instance();
    if (popup == nullptr) return;
    popup->Show(engine::Localization::GetTranslation(kTermUpdateDescribe),
                engine::Localization::GetTranslation(kTermUpdateTitle), PopupType::Ok, [this] {
                    if (!Utility::OpenStore()) Toast(Rate::kTermStoreUnavailable);
                    // As after a late update, the flag drops even if the store did not open, and
                    // Update hides the button.
                    isNewVersionAvailable = false;
                });
}
