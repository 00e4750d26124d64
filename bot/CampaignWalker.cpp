/*
 * Plays the campaign through the menus by pressing buttons, one small decision a frame. LateUpdate
 * looks at the active scene and the topmost panel and passes the frame to the method for it. Each
 * return to the menu starts a round of errands, which NextErrand steps through until the campaign
 * errand opens the map and starts a battle. OnSceneLoaded makes a BattleBot for that battle, and
 * InBattle counts its result and presses the way back. Presses share one cooldown, so state that
 * depends on a press moves on only when Click says it was sent.
 */
#include "bot/CampaignWalker.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

#include "core/JsonIO.h"
#include "data/GameData.h"
#include "data/MapUtils.h"
#include "data/PlayerAchievementData.h"
#include "data/PlayerCampaignStageProgressData.h"
#include "data/PlayerDailyQuestData.h"
#include "data/PlayerDudodData.h"
#include "data/PlayerDudodSkillData.h"
#include "data/PlayerGunData.h"
#include "data/PlayerResourcesData.h"
#include "data/UserProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UI.h"
#include "hud/HudLose.h"
#include "hud/HudWin.h"
#include "hud/UIController.h"
#include "menus/CellViewWeapon.h"
#include "menus/MainMenu.h"
#include "menus/StageInformation.h"
#include "menus/UpgradeSoldierController.h"
#include "menus/UpgradeWeaponController.h"
#include "progression/CellViewAchievement.h"
#include "progression/CellViewDailyQuest.h"
#include "progression/QuestsController.h"
#include "services/IAdPanel.h"
#include "survival/HudSurvivalResult.h"
#include "ui/AdPanel.h"
#include "ui/BattleFlow.h"
#include "ui/Popup.h"

namespace {

// Paths in the scene tree, used both to ask what is on show and, through Under, to name a button.
// An object renamed in a scene has to be renamed here too.
constexpr const char* kPlay = "Canvas/ButtonPlay";
constexpr const char* kMain = "Canvas/Panel Main Menu";
constexpr const char* kMap = "Canvas/Panel Select Stage";
constexpr const char* kStagePopup = "Canvas/Panel Select Stage/Stage Information";
constexpr const char* kQuests = "Canvas/Panel Quests";
constexpr const char* kWeapon = "Canvas/Panel Weapon";
constexpr const char* kSoldier = "Canvas/Panel Soldier";
constexpr const char* kSkillTree = "Canvas/Panel Skill Tree";
constexpr const char* kDailyGift = "Canvas/Panel Daily Gift";
constexpr const char* kFreeGift = "Canvas/Panel Free Gift";
// Panels the walker has no errand on: left by their back button when a
// press opened them (a lack of coins may open the shop).
constexpr const char* kOtherPanels[] = {"Canvas/Panel Shop", "Canvas/Panel Rewarded Video", "Canvas/Panel Tournament"};

std::string Under(const char* panel, const char* child) { return std::string(panel) + "/" + child; }

// "1.2" gives "Canvas/Panel Select Stage/Map Overview 1/Stage 1.2": the part before the dot is the
// map page.
std::string StagePath(const std::string& id) {
    return std::string(kMap) + "/Map Overview " + id.substr(0, id.find('.')) + "/Stage " + id;
}

int MapOf(const std::string& id) { return std::atoi(id.substr(0, id.find('.')).c_str()); }

// The page of the world map on show (0 when none).
int ShownMap() {
    // The map has pages 1 to 4 here; a further page needs this bound raised, or the walker would
    // wait on it as if no page were shown.
    for (int map = 1; map <= 4; ++map)
        if (engine::UI::IsShown(std::string(kMap) + "/Map Overview " + std::to_string(map))) return map;
    return 0;
}

// Takes null, and is false as well for an object whose parent is switched off.
bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

int Coins() { return GameData::playerResources ? GameData::playerResources->coin : 0; }

// The position in the table, which is the order of play; ids are not compared as text, where
// "1.10" would come before "1.2". -1 for an empty or unknown id.
int StageIndex(const std::string& id) {
    if (!GameData::staticCampaignStageData || id.empty()) return -1;
    const auto& stages = *GameData::staticCampaignStageData;
    for (size_t i = 0; i < stages.size(); ++i)
        if (stages[i].stageNameId == id) return static_cast<int>(i);
    return -1;
}

}  // namespace

CampaignWalker::CampaignWalker(Plan plan, Hooks hooks) : plan_(std::move(plan)), hooks_(std::move(hooks)) {
    // A goal the plan does not ask for starts out as reached, so the rest of the code tests one
    // flag for each.
    lostOnce_ = !plan_.loseOnce;
    survivalDone_ = !plan_.survival;
}

CampaignWalker::~CampaignWalker() { Detach(); }

void CampaignWalker::Attach() {
    if (attached_) return;
    attached_ = true;
    engine::Engine::AddSystem(this);
    // The battle's bot is made and dropped between frames, never while the
    // engine walks its systems.
    sceneHook_ = engine::SceneManager::AddSceneLoaded([this](const std::string& scene) { OnSceneLoaded(scene); });
}

void CampaignWalker::Detach() {
    if (!attached_) return;
    attached_ = false;
    engine::SceneManager::RemoveSceneLoaded(sceneHook_);
    sceneHook_ = -1;
    engine::Engine::RemoveSystem(this);
    bot_.reset();
}

void CampaignWalker::OnShutdown() {
    // The bot is only detached here. The object itself goes when the next scene loads, or in
    // Detach.
    cooldown_ = kClickInterval;
    // Not freed here: the engine is walking its systems, the bot among them.
    if (bot_) bot_->Detach();
}

// The first stage in table order not yet passed on Normal. Empty when all are passed, and also
// when the table is not loaded; PlanDone takes either as a campaign with nothing left.
std::string CampaignWalker::NextStage() {
    if (!GameData::staticCampaignStageData) return "";
    for (const auto& stage : *GameData::staticCampaignStageData)
        if (!MapUtils::IsStagePassed(stage.stageNameId, Difficulty::Normal)) return stage.stageNameId;
    return "";
}

// A text of the saved state made for Fingerprint. The labels and their order are part of what is
// hashed, so changing either changes the fingerprint of the same progress. A collection that is
// not loaded is left out.
std::string CampaignWalker::SavedProgress() {
    std::string s;
    if (const auto& r = GameData::playerResources)
        s += "coin=" + std::to_string(r->coin) + " gem=" + std::to_string(r->gem) +
             " medal=" + std::to_string(r->medal) + "\n";
    if (const auto& p = GameData::playerProfile)
        s += "rank=" + std::to_string(p->level) + " exp=" + std::to_string(p->exp) + "\n";
    auto add = [&s](const char* name, const auto& collection) {
        if (collection) s += std::string(name) + "=" + Json(*collection).dump() + "\n";
    };
    add("guns", GameData::playerGuns);
    add("heroes", GameData::playerDudods);
    add("skills", GameData::playerDudodSkills);
    add("stages", GameData::playerCampaignStageProgress);
    add("daily", GameData::playerDailyQuests);
    add("achievements", GameData::playerAchievements);
    return s;
}

std::string CampaignWalker::Fingerprint(const std::string& text) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    // Read as unsigned char: a signed byte above 127 would be widened with ones and change the
    // upper bits of the hash.
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    // 16 hex digits and the closing null. Leading zeros are printed, so fingerprints have one
    // length.
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

bool CampaignWalker::PlanDone() const {
    // The planned loss is required in every case. A count of stages to win then ends the run
    // without waiting for survival: with stagesToWin = 3, the third win is enough. Without such a
    // count, survival has to be played as well, and the campaign has to be through or past
    // untilStage.
    if (!lostOnce_) return false;
    if (plan_.stagesToWin >= 0 && counts_.stagesWon >= plan_.stagesToWin) return true;
    if (!survivalDone_) return false;
    const std::string next = NextStage();
    if (next.empty()) return true;
    return !plan_.untilStage.empty() && StageIndex(next) > StageIndex(plan_.untilStage);
}

std::string CampaignWalker::TargetStage() const {
    // After two losses in a row on the next stage, the one before it is played again for its
    // coins. With the third record next, the second is the target. The first stage has none before
    // it and stays the target. InBattle clears the streak when the replay ends, won or lost, which
    // brings the next stage back.
    const std::string next = NextStage();
    if (lossStreak_ < 2 || !GameData::staticCampaignStageData) return next;
    const int i = StageIndex(next);
    return i > 0 ? (*GameData::staticCampaignStageData)[static_cast<size_t>(i - 1)].stageNameId : next;
}

bool CampaignWalker::SurvivalOpen() const {
    return MapUtils::IsStagePassed(MainMenu::kSurvivalUnlockStage, Difficulty::Normal);
}

bool CampaignWalker::Click(const std::string& path) {
    // True means the press was sent, not that the game acted on it. Callers rely on this to move
    // their state on once per press, and simply try again next frame after a false.
    if (cooldown_ > 0) return false;
    cooldown_ = kClickInterval;
    engine::Input::Click(path);
    return true;
}

bool CampaignWalker::ClickButton(const engine::Component* button) {
    // False for a button that is missing, hidden or greyed out, so callers can pass any of them
    // without a test. A component that is not a Button has no such state and is pressed by its
    // path.
    if (!Shown(button)) return false;
    if (const auto* b = dynamic_cast<const engine::Button*>(button); b && !b->IsInteractable()) return false;
    return Click(engine::UI::PathOf(button->gameObject()));
}

void CampaignWalker::OnSceneLoaded(const std::string& scene) {
    cooldown_ = kClickInterval;
    if (scene != "GamePlay") {
        bot_.reset();
        if (scene == "Menu") {
            // Taken once, at the first menu of the process. With no stage left, "none" is stored,
            // which keeps the field from being empty and taken again later.
            if (startStage_.empty()) {
                // What this process found on the data folder.
                startStage_ = NextStage().empty() ? "none" : NextStage();
                startFingerprint_ = Fingerprint(SavedProgress());
                // Only a new player loses on purpose: a restarted run goes on.
                if (GameData::staticCampaignStageData && !GameData::staticCampaignStageData->empty() &&
                    MapUtils::IsStagePassed(GameData::staticCampaignStageData->front().stageNameId, Difficulty::Normal))
                    lostOnce_ = true;
            }
            // Back from a battle (or a fresh boot): the errands again.
            errand_ = Errand::Quests;
            errandOpen_ = false;
            ++counts_.errandRounds;
        }
        return;
    }
    BattleBot::Options o;
    // One kind per battle. Survival is neither lost on purpose nor a replay, and the planned loss
    // outranks a replay. A campaign stage other than the next one is a replay for coins.
    inSurvival_ = GameData::mode == GameMode::Survival;
    tournamentRun_ = inSurvival_ && BattleFlow::Request().isTournament;
    losing_ = !inSurvival_ && !lostOnce_;
    grinding_ = !inSurvival_ && !losing_ && GameData::currentStage && GameData::currentStage->id != NextStage();
    // The planned loss is played by a hero that stands still.
    o.idle = losing_;
    o.throughMenus = true;
    resultCounted_ = false;
    bot_ = std::make_unique<BattleBot>(o);
    bot_->Attach();
}

void CampaignWalker::LateUpdate() {
    // Counted down before anything else, so a press can follow the last one kClickInterval frames
    // later even if other screens came between.
    if (cooldown_ > 0) --cooldown_;
    if (done_) {
        // A negative quitAfterFrames leaves the game running, with the walker idle.
        if (plan_.quitAfterFrames >= 0 && ++framesDone_ >= plan_.quitAfterFrames) engine::Engine::Quit();
        return;
    }
    // An ad stands over every scene, a lesson's hint too; a player closes it.
    if (engine::UI::IsShown(AdPanel::kClosePath)) {
        Click(AdPanel::kClosePath);
        return;
    }
    // A lesson takes the whole frame: a press of the walker's own could fall on something the
    // lesson has not asked for.
    if (hooks_.tutorial && hooks_.tutorial()) return;
    // Nothing under the loading screen takes a press.
    if (engine::UI::IsShown("Popup/Loading")) return;
    const std::string& scene = engine::SceneManager::ActiveSceneName();
    if (scene == "Login") {
        if (engine::UI::IsShown(kPlay)) Click(kPlay);
    } else if (scene == "Menu") {
        InMenu();
    } else if (scene == "GamePlay") {
        InBattle();
    }
}

// The boxes that can stand over any screen: the message and reward box, the
// rating prompt. A player reads them and presses Ok, No or Close.
bool CampaignWalker::ClosePopups() {
    // True as long as a box is up, even in a frame where the cooldown holds the press back. That
    // keeps the caller from acting on what lies under the box.
    Popup* popup = Popup::Instance();
    if (popup == nullptr) return false;
    if (popup->rate && Shown(popup->rate->buttonClose.get())) {
        ClickButton(popup->rate->buttonClose.get());
        return true;
    }
    if (popup->noticePopup && popup->noticePopup->activeInHierarchy()) {
        // No is tried when Ok is hidden or greyed out. During the cooldown both calls fail alike,
        // so No is not pressed by mistake.
        if (!ClickButton(popup->btnOk.get())) ClickButton(popup->btnNo.get());
        return true;
    }
    return false;
}

void CampaignWalker::InMenu() {
    // The order of the tests is from the top down: boxes first, then the stage popup before the
    // map that contains it, and the main screen last, since other panels can stand over it.
    if (ClosePopups()) return;
    if (engine::UI::IsShown(kStagePopup)) return InStagePopup();
    if (engine::UI::IsShown(kMap)) return OnMap();
    if (engine::UI::IsShown(kDailyGift)) {
        // A hook that returns false has nothing more to do here, and the panel is closed.
        if (Ask(hooks_.dailyGift)) return;
        Click(Under(kDailyGift, "Button Back"));
        return;
    }
    if (engine::UI::IsShown(kQuests)) return InQuests();
    if (engine::UI::IsShown(kSkillTree)) {
        if (Ask(hooks_.skillTree)) return;
        Click(Under(kSkillTree, "Button Back"));
        return;
    }
    if (engine::UI::IsShown(kWeapon)) return InWeapon();
    if (engine::UI::IsShown(kSoldier)) return InSoldier();
    if (engine::UI::IsShown(kFreeGift)) {
        // The hook is asked during its own errand. The panel opened at any other time is just
        // closed, and the current errand stays as it is.
        if (errand_ == Errand::FreeGifts && Ask(hooks_.freeGifts)) return;
        if (Click(Under(kFreeGift, "Button Back")) && errand_ == Errand::FreeGifts) NextErrand();
        return;
    }
    for (const char* panel : kOtherPanels)
        if (engine::UI::IsShown(panel)) {
            if (errand_ == Errand::Tournament && Ask(hooks_.tournament)) return;
            if (Click(Under(panel, "Button Back")) && errand_ == Errand::Tournament) NextErrand();
            return;
        }
    if (engine::UI::IsShown(kMain)) OnMainScreen();
}

bool CampaignWalker::Ask(const Hook& hook) {
    if (!hook) return false;
    // During the cooldown the answer is "busy" without calling the hook. A false here would make
    // the callers close the panel or go on to the next errand too early.
    if (cooldown_ > 0) return true;
    if (!hook(counts_)) return false;
    cooldown_ = kClickInterval;
    return true;
}

void CampaignWalker::NextErrand() {
    // Follows the order in which the enum declares the errands, so moving an entry there changes
    // the round. The counters are cleared because the next panel uses the same ones.
    errand_ = static_cast<Errand>(static_cast<int>(errand_) + 1);
    errandOpen_ = false;
    panelFrames_ = 0;
    questTab_ = 0;
}

void CampaignWalker::OnMainScreen() {
    // This is the one place where the run is declared done, which is why OnMap goes back to the
    // main screen once the plan is met.
    if (PlanDone()) {
        done_ = true;
        return;
    }
    // Its panel was opened and is closed again: the errand is over.
    if (errandOpen_) {
        NextErrand();
        return;
    }
    switch (errand_) {
        case Errand::Quests:
            if (Click(Under(kMain, "Button Quests"))) errandOpen_ = true;
            return;
        case Errand::Weapon:
            if (Click(Under(kMain, "Button Weapon"))) errandOpen_ = true;
            return;
        case Errand::Soldier:
            if (Click(Under(kMain, "Button Soldier"))) errandOpen_ = true;
            return;
        case Errand::FreeGifts:
            // The gifts screen is its hook's: without one there is nothing to take.
            if (!Ask(hooks_.freeGifts)) NextErrand();
            return;
        case Errand::Tournament:
            if (!SurvivalOpen() || !Ask(hooks_.tournament)) NextErrand();
            return;
        case Errand::Survival:
            // No errand flag is set for survival: the press is repeated until the battle loads,
            // and the menu that follows begins a new round.
            if (survivalDone_ || !SurvivalOpen()) return NextErrand();
            Click(Under(kMain, "Button Survival"));
            return;
        case Errand::Campaign:
            if (!lostOnce_ || !NextStage().empty()) Click(Under(kMain, "Button Campaign"));
            return;
    }
}

// Both tabs, each until it shows no ready row for a while; a claim opens the
// reward box, which ClosePopups answers.
void CampaignWalker::InQuests() {
    auto* quests = engine::World::Get().FindObjectOfType<QuestsController>();
    // Past the second tab, or here on some other errand, there is nothing to do but go back.
    if (errand_ != Errand::Quests || quests == nullptr || questTab_ > 1) {
        if (Click(Under(kQuests, "Button Back")) && errand_ == Errand::Quests) NextErrand();
        return;
    }
    QuestTab* tab = questTab_ == 0 ? quests->tabDailyQuest.get() : quests->tabAchievement.get();
    const bool onTab = questTab_ == 0 ? Shown(quests->dailyQuest.get()) : Shown(quests->achievement.get());
    // The tab has to be on show before its rows are looked at, so the claims below are the current
    // tab's.
    if (!onTab) {
        if (tab) ClickButton(tab->gameObject()->GetComponent<engine::Button>());
        return;
    }
    std::vector<engine::Button*> claims;
    if (questTab_ == 0) {
        std::vector<CellViewDailyQuest*> rows;
        engine::World::Get().FindObjectsOfType(rows);
        for (auto* r : rows) claims.push_back(r->btnClaim.get());
    } else {
        std::vector<CellViewAchievement*> rows;
        engine::World::Get().FindObjectsOfType(rows);
        for (auto* r : rows) claims.push_back(r->btnClaim.get());
    }
    for (engine::Button* b : claims)
        if (Shown(b) && b->IsInteractable()) {
            // Counted only when the cooldown is over. The row is shown and enabled, so the press
            // below does go out, and a row that stays ready for several frames counts once.
            if (cooldown_ == 0) ++counts_.claims;
            ClickButton(b);
            panelFrames_ = 0;
            return;
        }
    // Counts frames without a ready row, and a claim starts the count again. Rows that turn up
    // late are still seen before the tab is given up.
    if (++panelFrames_ >= kSettleFrames) {
        panelFrames_ = 0;
        ++questTab_;
    }
}

// The rule: the strongest owned normal gun (the list's last owned row)
// equipped, then its next level while the coins reach it.
void CampaignWalker::InWeapon() {
    auto* weapon = engine::World::Get().FindObjectOfType<UpgradeWeaponController>();
    if (errand_ == Errand::Weapon && weapon && cooldown_ == 0) {
        const CellViewWeaponData* row = weapon->SelectedRow();
        // The list is read to its end, so the last owned row wins; -1 when no gun is owned.
        int best = -1;
        for (const auto& r : weapon->normalGunData)
            if (r && !r->isLock && r->level > 0) best = r->id;
        if (best >= 0 && (row == nullptr || row->id != best || !row->isEquipped)) {
            // Equipping takes two presses in different frames: the cell is selected first, and
            // once the selected row is the wanted one, the equip button is pressed.
            if (row && row->id == best) {
                if (ClickButton(weapon->btnEquip.get())) panelFrames_ = 0;
                return;
            }
            std::vector<CellViewWeapon*> cells;
            engine::World::Get().FindObjectsOfType(cells);
            for (CellViewWeapon* cell : cells)
                if (cell->_data && cell->_data->id == best && ClickButton(cell->button.get())) {
                    panelFrames_ = 0;
                    return;
                }
        }
        const int price = weapon->requireCoinUpgrade;
        const bool equipped = row && row->isEquipped;
        // lastSpendCoins_ holds the coins seen at the last upgrade press. With 500 coins and a
        // price of 200, the next press waits until the total is no longer 500. A press that
        // changed nothing is therefore not repeated, and the errand runs out through the count
        // below.
        if (equipped && price > 0 && price <= Coins() && Shown(weapon->btnUpgrade.get()) &&
            weapon->btnUpgrade->IsInteractable() && lastSpendCoins_ != Coins()) {
            lastSpendCoins_ = Coins();
            ++counts_.gunUpgrades;
            counts_.coinsSpent += price;
            ClickButton(weapon->btnUpgrade.get());
            panelFrames_ = 0;
            return;
        }
    }
    // Frames since the last action are counted only on this errand. Opened on another one, the
    // panel is left at once.
    if (errand_ == Errand::Weapon && ++panelFrames_ < kSettleFrames) return;
    // Forgotten on leaving, so that the soldier panel may spend from the same total.
    lastSpendCoins_ = -1;
    if (Click(Under(kWeapon, "Button Back")) && errand_ == Errand::Weapon) NextErrand();
}

// Then the hero's next level while the coins reach it, then the skill tree.
void CampaignWalker::InSoldier() {
    auto* soldier = engine::World::Get().FindObjectOfType<UpgradeSoldierController>();
    if (errand_ == Errand::Soldier && soldier && cooldown_ == 0) {
        const int price = soldier->requireCoinUpgrade;
        // The same guard as for the gun: no second press until the first one has changed the
        // coins.
        if (price > 0 && price <= Coins() && Shown(soldier->btnUpgrade.get()) &&
            soldier->btnUpgrade->IsInteractable() && lastSpendCoins_ != Coins()) {
            lastSpendCoins_ = Coins();
            ++counts_.heroUpgrades;
            counts_.coinsSpent += price;
            ClickButton(soldier->btnUpgrade.get());
            panelFrames_ = 0;
            return;
        }
    }
    if (errand_ == Errand::Soldier && ++panelFrames_ < kSettleFrames) return;
    lastSpendCoins_ = -1;
    // The press for the skill tree falls on the frame where the count reaches kSettleFrames, and
    // pushes it beyond. On the return from the tree the test no longer holds, and Back is pressed
    // instead of opening the tree again.
    if (errand_ == Errand::Soldier && hooks_.skillTree && panelFrames_ == kSettleFrames) {
        // The skill tree's own panel comes back here when its hook is done.
        if (Click(Under(kSoldier, "Button Skill Tree"))) ++panelFrames_;
        return;
    }
    if (Click(Under(kSoldier, "Button Back")) && errand_ == Errand::Soldier) NextErrand();
}

void CampaignWalker::OnMap() {
    const std::string target = TargetStage();
    // Errands first: back to the main screen for them.
    if (errand_ != Errand::Campaign || target.empty() || PlanDone()) {
        Click(Under(kMap, "Button Back"));
        return;
    }
    const std::string path = StagePath(target);
    // A stage is on show only with its own page. For target 3.2 with page 1 on show, Next is
    // pressed on pages 1 and 2, and then the stage itself.
    if (engine::UI::IsShown(path)) {
        Click(path);
        return;
    }
    const int shown = ShownMap();
    // No page is on show, so there is no direction to choose; wait for one.
    if (shown == 0) return;
    Click(Under(kMap, MapOf(target) > shown ? "Button Next Map" : "Button Previous Map"));
}

void CampaignWalker::InStagePopup() {
    auto* info = engine::UI::Find<StageInformation>(kStagePopup);
    const std::string target = TargetStage();
    // The popup can show a stage other than the target, and a start from it would play the wrong
    // battle, so it is closed and the map is used again.
    if (info == nullptr || info->stageId != target || errand_ != Errand::Campaign) {
        Click(Under(kStagePopup, "Box/Button Close"));
        return;
    }
    // The campaign is played on Normal.
    if (info->selectingDifficulty != Difficulty::Normal) {
        // Start waits for a later frame, when the popup itself reports Normal as selected.
        Click(Under(kStagePopup, "Box/Tab 0"));
        return;
    }
    Click(Under(kStagePopup, "Box/Button Start"));
}

void CampaignWalker::InBattle() {
    // During the fight the bot has the controls; the walker acts on the result screens.
    if (!bot_) return;
    // The reward box of a rank reached stands over the win screen.
    if (bot_->result() != BattleBot::Result::None && ClosePopups()) return;
    UIController* ui = engine::World::Get().FindObjectOfType<UIController>();
    if (inSurvival_) {
        auto* result = engine::World::Get().FindObjectOfType<HudSurvivalResult>(true);
        if (result && result->IsOpen()) {
            // The screen stays up for many frames while the press waits for its cooldown, so
            // resultCounted_ keeps one run from being counted again and again.
            if (!resultCounted_) {
                resultCounted_ = true;
                // A tournament entry is a survival run of its own: the planned one still comes.
                if (tournamentRun_) {
                    ++counts_.tournamentRuns;
                } else {
                    ++counts_.survivalRuns;
                    survivalDone_ = true;
                }
            }
            ClickButton(result->buttonMainMenu.get());
        }
        return;
    }
    if (bot_->result() == BattleBot::Result::None || ui == nullptr) return;
    if (!resultCounted_) {
        resultCounted_ = true;
        if (bot_->result() == BattleBot::Result::Won)
            ++counts_.stagesWon;
        else
            ++counts_.battlesLost;
        // Any end of a replay clears the streak, so the next battle is for the next stage again.
        // The planned loss does not add to it, since it says nothing about the stage being too
        // hard.
        if (grinding_ || bot_->result() == BattleBot::Result::Won)
            lossStreak_ = 0;
        else if (!losing_)
            ++lossStreak_;
    }
    if (bot_->result() == BattleBot::Result::Won) {
        if (ui->hudWin) ClickButton(ui->hudWin->btnSelectStage.get());
        return;
    }
    // The lose screen: its lesson (the weapon screen) is the way back; a
    // battle lost by accident goes back to the map to be tried again.
    if (!ui->hudLose) return;
    if (Shown(ui->hudLose->btnUpgradeWeapon.get())) counts_.loseScreenSeen = true;
    if (losing_) {
        // The loss counts as done when its button has been pressed. If the idle hero wins after
        // all, the flag stays unset and the next campaign battle is the one to lose.
        if (ClickButton(ui->hudLose->btnUpgradeWeapon.get())) lostOnce_ = true;
        return;
    }
    ClickButton(ui->hudLose->btnSelectStage.get());
}
