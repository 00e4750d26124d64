/*
 * Drives a new player's tutorial from LateUpdate, where the first matter that applies takes the
 * frame: the countdown to quitting, the check for finished lessons, a pending picture, the
 * follower's click, and last Wander, which presses its way along when no hint shows. The coins are
 * granted in passing, without ending the frame. Attach registers the object with the engine, and
 * the destructor takes it off again.
 */
#include "bot/TutorialRoad.h"

#include "data/GameData.h"
#include "data/PlayerResourcesData.h"
#include "data/PlayerTutorialData.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "progression/TutorialFarsi.h"
#include "progression/TutorialStep.h"

namespace {

using T = TutorialType;

constexpr const char* kPlay = "Canvas/ButtonPlay";
constexpr const char* kDailyGiftBack = "Canvas/Panel Daily Gift/Button Back";
// Deepest button first: Start is tried before the stage, and the stage before Campaign, so a press
// moves on from the furthest screen open instead of repeating an earlier one.
constexpr const char* kRoad[] = {"Canvas/Panel Select Stage/Stage Information/Box/Button Start",
                                 "Canvas/Panel Select Stage/Map Overview 1/Stage 1.1",
                                 "Canvas/Panel Main Menu/Button Campaign"};
constexpr const char* kBacks[] = {"Canvas/Panel Weapon/Button Back", "Canvas/Panel Quests/Button Back",
                                  "Canvas/Panel Free Gift/Button Back", "Canvas/Panel Soldier/Button Back"};
constexpr const char* kBoosterStart = "HUD/HUD Select Booster/Popup/Box/Button Start";

bool Done(T type) { return GameData::playerTutorials && GameData::playerTutorials->IsCompletedStep(type); }

bool Press(const char* path) {
    if (!engine::UI::IsShown(path)) return false;
    engine::Input::Click(path);
    return true;
}

}  // namespace

TutorialRoad::TutorialRoad(Options options) : options_(std::move(options)) {}

TutorialRoad::~TutorialRoad() { Detach(); }

void TutorialRoad::Attach() {
    // attached_ lets calls repeat: the system is added once and removed once.
    if (attached_) return;
    attached_ = true;
    engine::Engine::AddSystem(this);
}

void TutorialRoad::Detach() {
    if (!attached_) return;
    attached_ = false;
    engine::Engine::RemoveSystem(this);
}

bool TutorialRoad::AllDone() {
    for (T t : {T::WorldMap, T::Booster, T::ActionInGame, T::RecommendUpgradeWeapon, T::Weapon, T::Mission, T::FreeGift,
                T::RecommendUpgradeCharacter, T::Character})
        if (!Done(t)) return false;
    return true;
}

void TutorialRoad::LateUpdate() {
    if (quitIn_ >= 0) {
        // quitIn_ counts from 60 down to 0, and the call that finds 0 quits; until then nothing is
        // pressed.
        if (quitIn_-- == 0) engine::Engine::Quit();
        return;
    }
    if (options_.quitWhenDone && AllDone()) {
        quitIn_ = kLookFrames;
        return;
    }
    if (options_.coinsForSoldier > 0 && !coinsGiven_ && Done(T::Mission) && Done(T::FreeGift) &&
        GameData::playerResources) {
        // Marks the grant as made, so the coins are added once per object.
        coinsGiven_ = true;
        GameData::playerResources->coin += options_.coinsForSoldier;
        GameData::playerResources->Save();
    }
    // A pending picture also holds the follower back, so its click cannot change the hint first.
    if (TakingPicture()) return;
    if (!follower_.Update() && !TutorialFollower::HintShowing()) Wander();
}

bool TutorialRoad::TakingPicture() {
    TutorialStep* step = TutorialStep::Showing();
    if (options_.picturePrefix.empty() || step == nullptr || !TutorialFollower::HintShowing()) {
        firstHintFrames_ = 0;
        return false;
    }
    // Pictured: each lesson's first hint, and the hints the Persian rewrite fills.
    const int index = step->curSubStepIndex;
    const TutorialSubStep* hint = step->subSteps[static_cast<size_t>(index)].get();
    const bool wanted = index == 0 || hint->GetComponent<TutorialFarsi>() != nullptr;
    // Only the latest pictured pair is kept, which is enough to stop a hint being pictured again
    // while it stays up.
    const std::pair<const void*, int> key{step, index};
    if (!wanted || key == pictured_) {
        firstHintFrames_ = 0;
        return false;
    }
    // The hint stays untouched until its picture is taken.
    if (++firstHintFrames_ < kPictureFrames) return true;
    pictured_ = key;
    firstHintFrames_ = 0;
    std::string name = options_.picturePrefix + "_" + EnumToName(step->type);
    // Index 0 adds no number; index 1 gives "_2".
    if (index > 0) name += "_" + std::to_string(index + 1);
    engine::Engine::RequestScreenshot(name + ".png");
    return true;
}

void TutorialRoad::Wander() {
    if (engine::SceneManager::ActiveSceneId() != sceneId_) {
        sceneId_ = engine::SceneManager::ActiveSceneId();
        cooldown_ = kLookFrames;
    }
    // The cooldown also runs under the loading screen, so a press can come on the first call after
    // it goes if the count is already spent.
    if (--cooldown_ > 0 || engine::UI::IsShown("Popup/Loading")) return;
    cooldown_ = TutorialFollower::kClickInterval;
    const std::string& scene = engine::SceneManager::ActiveSceneName();
    if (scene == "Login") {
        Press(kPlay);
    } else if (scene == "Menu") {
        if (Press(kDailyGiftBack)) return;
        for (const char* back : kBacks)
            if (Press(back)) return;
        for (const char* step : kRoad)
            if (Press(step)) return;
    } else if (scene == "GamePlay") {
        Press(kBoosterStart);
    }
}
