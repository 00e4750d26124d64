/*
 * Carries a battle from its request to its result through two process-wide slots, one for the
 * running request and one for the last result. Prepare fills the first and copies what the battle
 * reads into GameData; Apply fills the second and settles progress, trackers, score and rewards
 * inside one player data action. Leave then records the next screen and loads the menu, so it
 * belongs after Apply.
 */
#include "ui/BattleFlow.h"

#include "core/DebugCustom.h"
#include "core/StaticValue.h"
#include "data/BattleEndRules.h"
#include "data/GameData.h"
#include "data/MapUtils.h"
#include "data/PlayerData.h"
#include "data/ProfileManager.h"
#include "data/ProgressTrackers.h"
#include "data/Wallet.h"
#include "engine/core/SceneManager.h"
#include "ui/MenuNavigation.h"
#include "ui/Popup.h"
#include "ui/SceneFading.h"

namespace {
BattleRequest& Running() {
    static BattleRequest r;
    return r;
}
std::optional<BattleResult>& Last() {
    static std::optional<BattleResult> r;
    return r;
}

// Fades when a fader exists and otherwise loads directly, so a battle can start without one; Leave
// has no such fallback.
void LoadScene(const char* name) {
    if (SceneFading* fader = SceneFading::Instance())
        fader->FadeOutAndLoadScene(name, true, 2);
    else
        engine::SceneManager::LoadScene(name);
}
}  // namespace

void BattleFlow::Prepare(const BattleRequest& request) {
    Running() = request;
    GameData::mode = request.mode;
    // Without a stage, a campaign request falls back to 1.1 on Normal, while other modes leave
    // currentStage as it was.
    if (request.stage)
        GameData::currentStage = request.stage;
    else if (request.mode == GameMode::Campaign)
        GameData::currentStage = StageData("1.1", Difficulty::Normal);
    // An empty booster list leaves the present selection alone; a filled one replaces it.
    if (!request.boosters.empty() && GameData::selectingBoosters) {
        GameData::selectingBoosters->clear();
        for (BoosterType b : request.boosters) GameData::selectingBoosters->push_back(b);
    }
    // Nothing of an earlier battle carries over.
    GameData::isUseRevive = false;
    GameData::isAutoCollectCoin = false;
    GameData::survivalUsingBooster = BoosterType::None;
    if (request.stage)
        DebugCustom::Log("Start stage=" + request.stage->id + ", difficulty=" + EnumToName(request.stage->difficulty));
}

void BattleFlow::Start(const BattleRequest& request) {
    Prepare(request);
    LoadScene(StaticValue::SCENE_GAME_PLAY);
}

const BattleRequest& BattleFlow::Request() { return Running(); }

// Works on a copy, so the stored request keeps its gaps and each call reads the profile's current
// ids. A field the request fills wins over the profile.
BattleLoadout BattleFlow::Equipment() {
    BattleLoadout gear = Running().loadout;
    const UserProfile* profile = ProfileManager::UserProfile();
    if (profile == nullptr) return gear;
    if (!gear.dudodId) gear.dudodId = static_cast<int>(profile->dudodId);
    if (!gear.gunNormalId) gear.gunNormalId = static_cast<int>(profile->gunNormalId);
    if (!gear.gunSpecialId) gear.gunSpecialId = static_cast<int>(profile->gunSpecialId);
    if (!gear.grenadeId) gear.grenadeId = static_cast<int>(profile->grenadeId);
    if (!gear.meleeWeaponId) gear.meleeWeaponId = static_cast<int>(profile->meleeWeaponId);
    return gear;
}

BattleFlow::Applied BattleFlow::Apply(const BattleResult& result) {
    Applied applied;
    Last() = result;
    // Includes the stage test, so the code under campaignWin may dereference result.stage.
    const bool campaignWin = result.mode == GameMode::Campaign && result.IsWin() && result.stage;
    {
        // The action spans this block: progress, tracker counts, rating flag, score and grant are
        // all made before End, whose outcome becomes applied.committed. The rating popup waits
        // until the block is closed.
        PlayerData::Action end("battle end");
        std::vector<RewardData> rewards;
        if (campaignWin) {
            const StageData& stage = *result.stage;
            // Asked before the unlock below, so WinRewards learns whether the stage had been
            // passed before this win.
            const bool passed = MapUtils::IsStagePassed(stage.id, stage.difficulty);
            rewards = BattleEndRules::WinRewards(MapUtils::GetFirstTimeRewards(stage.id, stage.difficulty), passed,
                                                 result.coins);
            MapUtils::UnlockCampaignProgress(stage);
        } else if (result.mode == GameMode::Survival && result.coins > 0) {
            rewards.emplace_back(RewardType::Coin, result.coins);
        }

        if (BattleEndRules::KeepsTrackerCounts(result))
            ProgressTrackers::SaveAll();
        else
            ProgressTrackers::DiscardAll();

        if (campaignWin)
            if (UserProfile* profile = ProfileManager::UserProfile(); profile && !profile->isNoLongerRate)
                if (UserProfile::BoolValue* flag = BattleEndRules::RatingFlag(*profile, result.stage->id);
                    flag && !*flag) {
                    flag->Set(true);
                    applied.ratingAsked = true;
                }

        if (result.mode == GameMode::Survival) {
            // An installed handler replaces the default and also receives runs that scored zero.
            // By default a positive score is added up: 100 on the entry and 250 from the run give
            // 350.
            if (tournamentScore)
                tournamentScore(result);
            else if (result.survivalScore > 0)
                GameData::playerTournamentData.score += result.survivalScore;
        }

        if (!rewards.empty()) applied.paid = Wallet::Grant(rewards, "battle end");
        applied.committed = end.End();
    }
    // Asked for on every such win: the prompt's root is made if nothing asked for it yet.
    if (applied.ratingAsked)
        if (Popup* popup = Popup::Instance()) popup->ShowRateUs();
    return applied;
}

const std::optional<BattleResult>& BattleFlow::LastResult() { return Last(); }

void BattleFlow::Leave(MainMenuNavigation screen, WorldMapNavigation worldMap) {
    MenuNavigation::mainMenu = screen;
    MenuNavigation::worldMap = worldMap;
    // Leaving without an applied result is allowed; the destination then lives in MenuNavigation
    // alone.
    if (Last()) {
        Last()->nextScreen = screen;
        Last()->nextWorldMap = worldMap;
    }
    // Through the kept fader only, as every way out of the battle went before.
    if (SceneFading* fader = SceneFading::Instance())
        fader->FadeOutAndLoadScene(StaticValue::SCENE_MENU, true, 2);
    else
        DebugCustom::LogError("[BattleFlow] No scene fader, \"Menu\" not loaded");
}

// Clears the two slots and the score handler only; values Prepare wrote to GameData and Leave
// wrote to MenuNavigation stay.
void BattleFlow::ResetForTests() {
    Running() = BattleRequest{};
    Last().reset();
    tournamentScore = nullptr;
}
