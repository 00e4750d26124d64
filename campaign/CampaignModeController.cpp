/*
 * Drives a campaign battle through events on the shared dispatcher. InitMode subscribes, builds
 * the map and spawns pack 1; the booster event then picks one of the entries, and each entry that
 * succeeds ends by posting GameStart, which leads to StartGame and its timers. GameEnd leads to
 * EndGame, while QuitGame is the other way out. The flags entered_, started_ and ended_ let each
 * of these stages run once, and map_ stays null when the stage was refused, which the spawning and
 * entry methods check for.
 */
#include "campaign/CampaignModeController.h"

#include <map>

#include <algorithm>
#include <cmath>

#include "battle/CameraFollow.h"
#include "battle/GameController.h"
#include "battle/PoolingController.h"
#include "campaign/CustomMapRacingBoat.h"
#include "campaign/Map.h"
#include "campaign/StageStartCheck.h"
#include "campaign/TransportJet.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "data/GameData.h"
#include "data/ItemDropData.h"
#include "data/MapUtils.h"
#include "data/StaticCampaignStageData.h"
#include "enemies/BaseEnemy.h"
#include "engine/anim/BoneFollower.h"
#include "engine/anim/TemplatePrewarm.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "hud/HudLose.h"
#include "hud/HudWin.h"
#include "hud/IBattleTutorial.h"
#include "hud/UIController.h"
#include "player/Dudod.h"
#include "ui/BattleFlow.h"

REGISTER_COMPONENT(CampaignModeController)

namespace {
CampaignModeController* g_current = nullptr;
}

CampaignModeController* CampaignModeController::Current() { return g_current; }

// Reached through the mode's general interface, so it can be called while there is no map; that
// case is logged and gives null.
BaseEnemy* CampaignModeController::GetEnemyPrefab(int id) {
    if (!map_) {
        DebugCustom::LogError("Enemy id not in list prefabs=" + std::to_string(id));
        return nullptr;
    }
    return map_->GetEnemyPrefab(id);
}

void CampaignModeController::InitMode() {
    g_current = this;
    tally_.Begin(this);
    auto* bus = EventDispatcher::Instance();
    bus->RegisterListener<int>(
        EventID::GetComboKill, [this](EventDispatcher::Sender, int& count) { coinBonusComboKill += ComboBonus(count); },
        this);
    bus->RegisterListener(
        EventID::TransportJetDone, [this](EventDispatcher::Sender) { OnTransportJetDone(); }, this);
    bus->RegisterListener(
        EventID::SelectBoosterDone, [this](EventDispatcher::Sender) { OnSelectBoosterDone(); }, this);
    bus->RegisterListener(
        EventID::GameStart, [this](EventDispatcher::Sender) { StartGame(); }, this);
    bus->RegisterListener<bool>(
        EventID::GameEnd, [this](EventDispatcher::Sender, bool& isWin) { EndGame(isWin); }, this);
    bus->RegisterListener<float>(
        EventID::FinishStage,
        [this](EventDispatcher::Sender, float&) {
            GameController* controller = GameController::Instance();
            controller->SetIsPaused(true);
            controller->DeactiveEnemies();
            isAllowSpawnSideEnemy_ = false;
        },
        this);
    bus->RegisterListener<ItemDropData>(
        EventID::GetItemDrop, [this](EventDispatcher::Sender, ItemDropData& d) { OnItemDrop(d); }, this);
    // The percentage scales only the coins collected so far: 20 percent on 55 gives 66. The combo
    // bonus is kept in its own counter and is not scaled. nearbyint rounds to a whole coin, by
    // default taking halves to the even number, so 4.5 becomes 4.
    bus->RegisterListener<float>(
        EventID::BonusCoinCollected,
        [this](EventDispatcher::Sender, float& percent) {
            coinCollected =
                static_cast<int>(std::nearbyint((percent / 100.f + 1.f) * static_cast<float>(coinCollected)));
        },
        this);

    isAllowSpawnSideEnemy_ = false;
    // Without a chosen stage the battle falls back to stage 1.1.
    const std::string stageId = GameData::currentStage ? GameData::currentStage->id : std::string("1.1");
    const engine::TemplateRef mapPrefab = MapUtils::GetMapPrefab(stageId);
    // Every kind the map lists is read from disk now, not at its first spawn.
    engine::TemplatePrewarm::Load(mapPrefab.path);
    engine::GameObject* mapObj = mapPrefab.Instantiate();
    map_ = mapObj ? mapObj->GetComponent<Map>() : nullptr;
    // The map's own stageNameId selects the data to check; the requested id stands in only when no
    // Map component was found.
    const std::string problem =
        StageStartCheck::Problem(map_, MapUtils::GetMapData(map_ ? map_->stageNameId : stageId));
    if (!problem.empty()) {
        // Clearing map_ before the object is destroyed leaves no pointer to it, and makes a later
        // SelectBoosterDone return at once, so no hero enters a refused stage.
        map_ = nullptr;
        if (mapObj) engine::GameObject::Destroy(mapObj);
        StageStartCheck::Refuse(this, stageId, problem);
        return;
    }
    map_->Init();
    // Pack 1 is spawned here, which is why PrewarmZoneEnemies counts only packs above 1.
    CreateEnemyInZone(1);
    PrewarmZoneEnemies();

    const std::string& name = map_->stageNameId;
    // Stage "1.10" gives "1", so the stages of one map share its music. A name without a dot is
    // used whole.
    const std::string mapNumber = name.substr(0, name.find('.'));
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusicFromBeginning("music_map_" + mapNumber);

    if (CameraFollow* camera = CameraFollow::Find()) {
        camera->SetCameraSize(4);
        if (map_->cameraInitialPoint) camera->SetInitialPoint(map_->cameraInitialPoint.get());
    }
}

void CampaignModeController::OnDestroy() {
    // Clears the pointer only if it is still this mode's, so a newer mode that has already run
    // InitMode stays current.
    if (g_current == this) g_current = nullptr;
}

// ---------------------------------------------------------------- entry

void CampaignModeController::OnSelectBoosterDone() {
    // A repeated booster event must not create a second hero.
    if (entered_ || !map_) return;
    entered_ = true;
    GameController::Instance()->SetIsPaused(false);
    if (map_->controllerType == ControllerType::Boat) {
        if (auto* racing = map_->GetComponent<CustomMapRacingBoat>()) {
            // The boat's Init comes before the game is marked as started and before GameStart is
            // posted, so listeners find the ride set up.
            racing->Init(map_);
            GameController::Instance()->SetIsGameStarted(true);
            EventDispatcher::Instance()->PostEvent(EventID::GameStart, this);
            return;
        }
        // From here the jet test below fails, since it asks for ControllerType::Dudod, and control
        // reaches EnterOnFoot.
        DebugCustom::LogError("[Campaign] A boat map without its boat; the hero enters on foot");
    }
    if (map_->controllerType == ControllerType::Dudod && map_->isDudodStartOnJet && map_->jetStartPoint &&
        map_->jetDestination) {
        EnterByJet();
        return;
    }
    EnterOnFoot();
}

void CampaignModeController::EnterOnFoot() {
    GameController* controller = GameController::Instance();
    const engine::Vector3 p = map_->playerSpawnPoint ? map_->playerSpawnPoint->position() : engine::Vector3{};
    controller->CreatePlayer({p.x, p.y});
    controller->SetIsGameStarted(true);
    EventDispatcher::Instance()->PostEvent(EventID::GameStart, this);
}

// Puts the hero on the jet as a passive passenger: child of the jet, following its bone if it has
// a skeleton, without physics, health bar or his own updates. GameStart is not posted here; it
// waits for OnTransportJetDone and then OnHeroLanded, which must undo each of these changes.
void CampaignModeController::EnterByJet() {
    const engine::Vector3 start = map_->jetStartPoint->position();
    engine::GameObject* jetObj = transportJetPrefab.Instantiate(start);
    jet_ = jetObj ? jetObj->GetComponent<TransportJet>() : nullptr;
    if (!jet_) {
        DebugCustom::LogError("[Campaign] No transport jet template: " + transportJetPrefab.path);
        if (jetObj) engine::GameObject::Destroy(jetObj);
        // A missing jet must not block the stage, so the hero walks in instead.
        EnterOnFoot();
        return;
    }
    const engine::Vector3 dest = map_->jetDestination->position();
    jet_->Active({dest.x, dest.y});
    engine::Transform* stand = jet_->playerStandPoint ? jet_->playerStandPoint.get() : jet_->transform();
    const engine::Vector3 at = stand->position();
    BaseUnit* hero = GameController::Instance()->CreatePlayer({at.x, at.y}, jet_->transform());
    if (!hero) return;
    if (jet_->skeletonAnimation) {
        auto* follower = hero->gameObject()->AddComponent<engine::BoneFollower>();
        follower->Set(jet_->skeletonAnimation.get(), jet_->boneStand);
    }
    hero->ActiveHealthBar(false);
    if (auto* dudod = dynamic_cast<Dudod*>(hero)) dudod->PlayAnimationIdleInJet();
    if (engine::Rigidbody2D* body = hero->Rigid()) body->SetSimulated(false);
    hero->SetEnabled(false);
}

// Second step of the jet entry: frees the hero from the jet and lowers him to the spawn point in
// one second. He stays disabled and without physics during the drop, so the tween alone moves him.
void CampaignModeController::OnTransportJetDone() {
    BaseUnit* hero = GameController::Instance()->Player();
    if (!hero || !map_) return;
    // Both ties to the jet must go before the tween starts: as a child he would still move with
    // the jet, and the bone follower would compete with the tween for his position.
    hero->transform()->SetParent(nullptr);
    if (auto* follower = hero->gameObject()->GetComponent<engine::BoneFollower>())
        engine::GameObject::Destroy(follower);
    if (auto* dudod = dynamic_cast<Dudod*>(hero)) dudod->PlayAnimationParachute();
    const engine::Vector3 p = map_->playerSpawnPoint ? map_->playerSpawnPoint->position() : engine::Vector3{};
    engine::Tween::Move(hero->transform(), {p.x, p.y}, 1)
        .SetEase(engine::Ease::InCubic)
        .SetOwner(this)
        .OnComplete([this] { OnHeroLanded(); });
}

// Last step of the jet entry. Updates, physics and health bar are given back before GameStart is
// posted, so its listeners meet a hero who is ready to play.
void CampaignModeController::OnHeroLanded() {
    GameController* controller = GameController::Instance();
    BaseUnit* hero = controller->Player();
    if (!hero) return;
    hero->SetEnabled(true);
    if (engine::Rigidbody2D* body = hero->Rigid()) body->SetSimulated(true);
    if (auto* dudod = dynamic_cast<Dudod*>(hero)) {
        dudod->PlayAnimationIdle();
        if (dudod->effectDustGround) dudod->effectDustGround->Play();
    }
    hero->ActiveHealthBar(true);
    hero->transform()->SetRotation(0);
    controller->SetIsGameStarted(true);
    EventDispatcher::Instance()->PostEvent(EventID::GameStart, this);
}

// ---------------------------------------------------------------- battle

void CampaignModeController::StartGame() {
    // GameStart could arrive again, and a second pass would set up the clock and spawn timers
    // twice.
    if (started_) return;
    started_ = true;
    if (BaseUnit* hero = GameController::Instance()->Player()) hero->SetEnabled(true);
    // The clock ticks at once and then each second, while the first side spawn call waits a full
    // autoSpawnInterval.
    InvokeRepeating("BattleClock", 0, 1, [this] { TickClock(); });
    InvokeRepeating("AutoSpawnEnemy", autoSpawnInterval, autoSpawnInterval, [this] { AutoSpawnEnemy(); });
    // A missing tutorial record counts as done, so the tutorial shows only when the record exists
    // and the step is still open.
    const bool tutorialDone =
        !GameData::playerTutorials || GameData::playerTutorials->IsCompletedStep(TutorialType::ActionInGame);
    if (!tutorialDone && map_ && map_->stageNameId == "1.1" && UIController::Exists())
        if (IBattleTutorial* tutorial = UIController::Instance()->tutorialGamePlay())
            tutorial->ShowTutorialActionIngame();
}

void CampaignModeController::TickClock() {
    GameController* controller = GameController::Instance();
    if (controller->IsPaused()) return;
    // The time is shown before it is advanced, so the first tick displays 0:00 and stores 1. A
    // stored 125 shows as 2 minutes and 5 seconds. Paused ticks return above and are not counted.
    const int t = controller->PlayTime();
    if (UIController::Exists()) UIController::Instance()->UpdateGameTime(t / 60, t % 60);
    controller->SetPlayTime(t + 1);
}

// Pays at exact counts, not for the range between them. A combo that runs from 1 to 30 earns 5 +
// 25 + 35, then 1 for each of kills 26 to 30, 70 in all.
int CampaignModeController::ComboBonus(int count) {
    if (count == 10) return 5;
    if (count == 20) return 25;
    if (count == 25) return 35;
    if (count > 25) return 1;
    return 0;
}

void CampaignModeController::OnItemDrop(const ItemDropData& drop) {
    if (drop.type != ItemDropType::Coin) return;
    // The cast drops any fraction of the value.
    coinCollected += static_cast<int>(drop.value);
    if (UIController::Exists()) UIController::Instance()->UpdateCoinCollectedText(coinCollected);
}

int CampaignModeController::LevelEnemy() const {
    if (!GameData::currentStage || !GameData::campaignStageLevelData) return 1;
    return _StaticCampaignStageData::GetLevelEnemy(GameData::currentStage->id, GameData::currentStage->difficulty,
                                                   *GameData::campaignStageLevelData);
}

// Spawns from a map record. The unit is taken from the pool, set up by Active and only then added
// to the game controller's registry, the list CountSideEnemies later reads.
BaseEnemy* CampaignModeController::SpawnEnemy(const EnemySpawnData& spawnData) {
    BaseEnemy* tmpl = map_ ? map_->FindEnemyPrefab(spawnData.id) : nullptr;
    if (!tmpl) return nullptr;  // logged and left out of the zone's count by the map
    BaseEnemy* enemy = tmpl->GetFromPool();
    if (!enemy) return nullptr;
    enemy->Active(spawnData);
    GameController::Instance()->AddUnit(enemy->gameObject(), enemy);
    return enemy;
}

// Same path for a spawn without a record. SpawnEnemyFromSide uses it and sets the side-spawn marks
// on the unit it returns.
BaseEnemy* CampaignModeController::SpawnEnemy(int id, int level, engine::Vector2 position) {
    BaseEnemy* tmpl = GetEnemyPrefab(id);
    BaseEnemy* enemy = tmpl ? tmpl->GetFromPool() : nullptr;
    if (!enemy) return nullptr;
    enemy->Active(id, level, position);
    GameController::Instance()->AddUnit(enemy->gameObject(), enemy);
    return enemy;
}

// The later zones' enemies wait in their pools, built but asleep: a zone's
// spawn then takes them instead of building units mid-fight. As many of a
// kind as the largest later pack brings.
void CampaignModeController::PrewarmZoneEnemies() {
    if (!map_ || !map_->mapData.enemyData || !PoolingController::Exists()) return;
    std::map<std::pair<int, int>, int> perPack;  // (pack, kind) -> records
    for (const EnemySpawnData& record : *map_->mapData.enemyData)
        if (record.packId > 1) ++perPack[{record.packId, record.id}];
    std::map<int, int> wanted;
    // Takes the maximum over packs, not the sum: three of a kind in pack 2 and five in pack 3
    // build five.
    for (const auto& entry : perPack) wanted[entry.first.second] = std::max(wanted[entry.first.second], entry.second);
    engine::Transform* holder = PoolingController::Instance()->Holder();
    for (const auto& entry : wanted) {
        BaseEnemy* tmpl = map_->FindEnemyPrefab(entry.first);
        if (!tmpl || tmpl->prefab.path.empty()) continue;
        for (int i = 0; i < entry.second; ++i) {
            engine::GameObject* go = tmpl->prefab.Instantiate(holder);
            BaseEnemy* e = go ? go->GetComponent<BaseEnemy>() : nullptr;
            if (!e) {
                if (go) engine::GameObject::Destroy(go);
                // The same template would fail again for the remaining copies, so this kind is
                // given up.
                break;
            }
            e->StoreUnused();
        }
    }
}

void CampaignModeController::CreateEnemyInZone(int packId) {
    if (!map_ || !map_->mapData.enemyData) return;
    for (const EnemySpawnData& record : *map_->mapData.enemyData)
        if (record.packId == packId) SpawnEnemy(record);
}

BaseEnemy* CampaignModeController::SpawnEnemyFromSide(engine::Vector2 position) {
    if (GameData::mode != GameMode::Campaign || !map_) return nullptr;
    const auto& kinds = map_->AutoSpawnTemplates();
    // Needed before the draw below, whose upper bound would be -1 for an empty list.
    if (kinds.empty()) return nullptr;
    BaseEnemy* kind = kinds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kinds.size()) - 1))];
    // The inner max keeps the upper bound from falling below the lower one.
    const int level = engine::Random::Range(1, std::max(1, LevelEnemy()));
    BaseEnemy* enemy = SpawnEnemy(kind->id, level, position);
    if (!enemy) return nullptr;
    enemy->isRunPassArea = true;
    // This zone id is the mark CountSideEnemies looks for; without it the enemy would not count
    // towards maxSideEnemies.
    enemy->zoneId = Map::kSideSpawnZoneId;
    enemy->canJump = true;
    enemy->DelayTargetPlayer();
    return enemy;
}

int CampaignModeController::CountSideEnemies() const {
    // The scratch vector is moved out, filled, emptied and moved back, so its storage is reused
    // between calls. Clearing it first means no unit references are kept after the count.
    std::vector<engine::Ref<BaseUnit>> units = std::move(unitsScratch_);
    GameController::Instance()->CopyUnits(units);
    int n = 0;
    for (auto& u : units)
        if (auto* e = dynamic_cast<BaseEnemy*>(u.get()); e && !e->isDead && e->zoneId == Map::kSideSpawnZoneId) ++n;
    units.clear();
    unitsScratch_ = std::move(units);
    return n;
}

// Runs on the repeating timer. One call makes at least one round, the first at once and the others
// a second apart: enemyPerSpawn 3 gives rounds at 0, 1 and 2 seconds. A round brings at most one
// enemy from each side, where the camera allows it.
void CampaignModeController::AutoSpawnEnemy() {
    if (!map_ || !map_->isAutoSpawnEnemy || !isAllowSpawnSideEnemy_ || map_->AutoSpawnTemplates().empty()) return;
    GameController* controller = GameController::Instance();
    if (controller->IsPaused() || !controller->IsGameStarted()) return;
    CameraFollow* camera = CameraFollow::Find();
    if (!camera) return;
    for (int round = 0; round < std::max(1, map_->enemyPerSpawn); ++round) {
        auto spawnRound = [this, camera] {
            // Checked inside the round because later rounds run after a delay, when the switch may
            // be off or the cap reached.
            if (!isAllowSpawnSideEnemy_ || CountSideEnemies() >= maxSideEnemies) return;
            if (camera->IsCanSpawnGroundEnemyFromLeft()) SpawnEnemyFromSide(camera->pointGroundSpawnLeft);
            // The left spawn may have filled the last place: with a cap of 4 and 3 alive, the
            // right side must wait.
            if (CountSideEnemies() >= maxSideEnemies) return;
            if (camera->IsCanSpawnGroundEnemyFromRight()) SpawnEnemyFromSide(camera->pointGroundSpawnRight);
        };
        if (round == 0)
            spawnRound();
        else
            Invoke("SideSpawnRound", static_cast<float>(round), spawnRound);
    }
}

// ---------------------------------------------------------------- result

void CampaignModeController::PlayMusicWinLose(bool isWin) {
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    // Five steps of 0.2 s bring the music from full to silent.
    Invoke("MusicWinLose", 1.0f, [isWin] {
        // Looked up again because a second has passed since the check above.
        if (SoundManager* s = SoundManager::Instance()) {
            s->StopMusic();
            s->PlaySfx(isWin ? "music_win" : "music_lose");
        }
    });
}

// Gathers the battle's state without changing it. coinTotal is filled only in the winning branch
// of EndGame, so a lost or abandoned battle reports 0 coins, and a win must compute it before
// calling this.
BattleResult CampaignModeController::MakeResult(BattleOutcome outcome) const {
    BattleResult result;
    result.mode = GameMode::Campaign;
    result.stage = GameData::currentStage;
    result.outcome = outcome;
    result.coins = coinTotal;
    tally_.Fill(result);
    if (GameData::selectingBoosters) result.boostersUsed = *GameData::selectingBoosters;
    result.reviveUsed = GameData::isUseRevive;
    if (GameController* controller = GameController::Instance()) result.playSeconds = controller->PlayTime();
    return result;
}

void CampaignModeController::QuitGame() {
    // Shares ended_ with EndGame, so whichever comes first decides the outcome and only one result
    // is handed up.
    if (ended_) return;
    ended_ = true;
    CancelInvoke("AutoSpawnEnemy");
    // An abandoned battle counts as lost: its uses are kept, its trackers' counts are not.
    BattleFlow::Apply(MakeResult(BattleOutcome::Quit));
}

// Settles the battle once. A loss applies its result and opens the lose screen; a win first
// announces the boosters used, then totals the coins, applies the result and shows what was paid.
void CampaignModeController::EndGame(bool isWin) {
    if (ended_) return;
    ended_ = true;
    CancelInvoke("AutoSpawnEnemy");
    PlayMusicWinLose(isWin);
    if (!isWin) {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx("sfx_voice_game_over");
        DebugCustom::Log("[Campaign] Stage lost");
        BattleFlow::Apply(MakeResult(BattleOutcome::Lost));
        // The way back to the menu: the lose screen's buttons.
        if (UIController* ui = UIController::Instance(); ui && ui->hudLose) ui->hudLose->Open();
        return;
    }
    auto* bus = EventDispatcher::Instance();
    if (GameData::selectingBoosters && !GameData::selectingBoosters->empty()) {
        bus->PostEvent(EventID::UseBooster, this);
        for (BoosterType b : *GameData::selectingBoosters) {
            if (b == BoosterType::Damage) bus->PostEvent(EventID::UseBoosterDamage, this);
            if (b == BoosterType::Critical) bus->PostEvent(EventID::UseBoosterCritical, this);
            if (b == BoosterType::Speed) bus->PostEvent(EventID::UseBoosterSpeed, this);
            if (b == BoosterType::CoinMagnet) bus->PostEvent(EventID::UseBoosterCoinMagnet, this);
        }
    }
    // The stage's own coins join last, so a percentage bonus handled before this line does not
    // scale them. With 40 collected, 100 for the stage and 65 from combos, the total is 205.
    coinCollected += map_ ? map_->CoinCompleteStage() : 0;
    coinTotal = coinCollected + coinBonusComboKill;
    const std::string stageId = GameData::currentStage ? GameData::currentStage->id : std::string();
    DebugCustom::Log("[Campaign] Stage " + stageId + " won, coins=" + std::to_string(coinTotal));
    // Must come before the win screen opens, which is given the rewards that Apply reports as
    // paid.
    paidRewards_ = BattleFlow::Apply(MakeResult(BattleOutcome::Won)).paid;
    // The way back to the menu: the win screen's buttons.
    if (UIController* ui = UIController::Instance(); ui && ui->hudWin) ui->hudWin->Open(paidRewards_);
}
