/*
 * Steers a fixed list of stages through login, menu and map, deciding afresh each frame from the
 * active scene and the panels shown. LateUpdate records a stage when its battle scene loads, and
 * the number recorded is also the index of the next target, so no separate position is kept.
 * Clicks share one cooldown, which a scene change restarts.
 */
#include "bot/MenuWalker.h"

#include <utility>

#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "menus/MapChooser.h"
#include "menus/StageButton.h"
#include "menus/StageInformation.h"
#include "ui/AdPanel.h"

namespace {

constexpr const char* kPlay = "Canvas/ButtonPlay";
constexpr const char* kCampaign = "Canvas/Panel Main Menu/Button Campaign";
constexpr const char* kMap = "Canvas/Panel Select Stage";
constexpr const char* kDailyGift = "Canvas/Panel Daily Gift";
constexpr const char* kPopup = "Canvas/Panel Select Stage/Stage Information";
constexpr const char* kWinSelectStage = "HUD/HUD Win/Box/Button Stages";
constexpr const char* kStart = "Canvas/Panel Select Stage/Stage Information/Box/Button Start";

// For "1.2" this gives "Canvas/Panel Select Stage/Map Overview 1/Stage 1.2".
std::string StagePath(const std::string& id) {
    return std::string(kMap) + "/Map Overview " + id.substr(0, id.find('.')) + "/Stage " + id;
}

const StageButton* FindButton(const std::string& id) {
    engine::GameObject* map = engine::GameObject::Find(kMap);
    const MapChooser* chooser = map ? map->GetComponent<MapChooser>() : nullptr;
    if (chooser == nullptr) return nullptr;
    for (const auto& page : chooser->mapOverviews)
        if (page)
            for (const auto& b : page->stageButtons)
                if (b && b->stageNameId == id) return b.get();
    return nullptr;
}

}  // namespace

MenuWalker::MenuWalker(std::vector<std::string> stages, int quitAfterFrames)
    : stages_(std::move(stages)), quitAfterFrames_(quitAfterFrames) {}

// Attach gave the engine a raw pointer to this object, so it has to be withdrawn before the object
// goes.
MenuWalker::~MenuWalker() { Detach(); }

void MenuWalker::Attach() {
    if (attached_) return;
    attached_ = true;
    engine::Engine::AddSystem(this);
}

void MenuWalker::Detach() {
    if (!attached_) return;
    attached_ = false;
    engine::Engine::RemoveSystem(this);
}

void MenuWalker::OnShutdown() { cooldown_ = kClickInterval; }

bool MenuWalker::Click(const std::string& path) {
    if (cooldown_ > 0) return false;
    // The cooldown is spent whether or not the click landed; a button still shown is tried again
    // 20 frames later.
    cooldown_ = kClickInterval;
    engine::Input::Click(path);
    return true;
}

void MenuWalker::LateUpdate() {
    const std::string& scene = engine::SceneManager::ActiveSceneName();
    if (engine::SceneManager::ActiveSceneId() != sceneId_) {
        sceneId_ = engine::SceneManager::ActiveSceneId();
        cooldown_ = kClickInterval;
        // Battles entered are counted, not battles won, and the id is the one the game reports,
        // not compared with the target. The size check stops the list growing once the plan is
        // done.
        if (scene == "GamePlay" && GameData::currentStage && started_.size() < stages_.size())
            started_.push_back(GameData::currentStage->id);
    }
    if (cooldown_ > 0) --cooldown_;
    if (done()) {
        // With 60, Quit comes on the 60th frame, counting the one that recorded the last start. A
        // negative value never quits.
        if (quitAfterFrames_ >= 0 && ++framesDone_ >= quitAfterFrames_) engine::Engine::Quit();
        return;
    }
    // An ad stands over every scene; a player closes it.
    if (engine::UI::IsShown(AdPanel::kClosePath)) {
        Click(AdPanel::kClosePath);
        return;
    }
    // Nothing under the loading screen or the fade takes a press.
    if (engine::UI::IsShown("Popup/Loading")) return;
    if (scene == "Login" && engine::UI::IsShown(kPlay))
        Click(kPlay);
    else if (scene == "Menu")
        InMenu();
    else if (scene == "GamePlay")
        InBattle();
}

void MenuWalker::InMenu() {
    // In range only because LateUpdate returns earlier once done() holds; an empty list is done
    // from the first frame.
    const std::string& target = stages_[started_.size()];
    // Tested before the map, because the popup lies inside the map panel and the map's branch
    // would otherwise take the frame.
    if (engine::UI::IsShown(kPopup)) {
        engine::GameObject* popup = engine::GameObject::Find(kPopup);
        const StageInformation* info = popup ? popup->GetComponent<StageInformation>() : nullptr;
        if (info && info->stageId == target) {
            if (engine::UI::IsShown(kStart)) Click(kStart);
            return;
        }
        Click(std::string(kPopup) + "/Box/Button Close");
        return;
    }
    if (engine::UI::IsShown(kMap)) {
        // Repeated on each map frame after the first battle has started, so seen_ keeps the latest
        // look.
        if (!started_.empty()) Observe();
        if (engine::UI::IsShown(StagePath(target))) Click(StagePath(target));
        return;
    }
    // A new day opens the daily gift over the main screen: leave it as a
    // player does, by its back button.
    if (engine::UI::IsShown(kDailyGift)) {
        Click(std::string(kDailyGift) + "/Button Back");
        return;
    }
    if (engine::UI::IsShown(kCampaign)) Click(kCampaign);
}

void MenuWalker::Observe() {
    const StageButton* first = FindButton("1.1");
    const StageButton* second = FindButton("1.2");
    if (first == nullptr || second == nullptr) return;
    int stars = 0;
    // A star counts as earned when it shows the button's own unlocked sprite.
    for (const auto& s : first->stars)
        if (s && s->sprite == first->starUnlock) ++stars;
    seen_.starsOf1_1 = stars;
    seen_.nextOpen = !second->isLock;
}

void MenuWalker::InBattle() {
    // The win screen's select-stage button, once it is up (after the payout).
    if (engine::UI::IsShown(kWinSelectStage)) Click(kWinSelectStage);
}
