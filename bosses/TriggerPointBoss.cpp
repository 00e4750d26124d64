/*
 * Runs a boss fight's opening from the hero's step into the sensor to the change of music.
 * OnTriggerEnter2D locks the arena and asks the HUD for the warning; the end of that warning, or a
 * direct call when there is no HUD, leads through OnWarningDone to SpawnBoss. used_ marks the
 * trigger he entered, and spawnedBosses_ keeps a later warning from bringing a second boss.
 * CreateBoss must run before ActivateBoss, and setup that the boss needs beforehand goes between
 * the two.
 */
#include "bosses/TriggerPointBoss.h"

#include <algorithm>
#include <string>

#include "battle/BaseModeController.h"
#include "battle/CameraFollow.h"
#include "battle/GameController.h"
#include "bosses/BossHud.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "data/GameData.h"
#include "enemies/BaseEnemy.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "hud/HudBoss.h"

REGISTER_COMPONENT(TriggerPointBoss)

namespace {

constexpr float kFadeStep = 0.2f;
constexpr float kFadeWait = 0.2f;

void ShowWall(engine::Collider2D* wall, bool show) {
    if (wall && wall->gameObject()) wall->gameObject()->SetActive(show);
}

engine::Vector2 Flat2(engine::Transform* t) {
    const engine::Vector3 p = t->position();
    return {p.x, p.y};
}

}  // namespace

void TriggerPointBoss::Awake() {
    // Without a box on this object ActiveSensor has nothing to switch.
    if (auto* box = GetComponent<engine::BoxCollider2D>()) sensor_ = box;
    ShowWall(lockWallLeft.get(), false);
    ShowWall(lockWallRight.get(), false);
    EventDispatcher::Instance()->RegisterListener(
        EventID::WarningBossDone, [this](EventDispatcher::Sender) { OnWarningDone(); }, this);
}

void TriggerPointBoss::OnEnable() {
    ActiveSensor(true);
    used_ = false;
}

void TriggerPointBoss::ActiveSensor(bool isActive) {
    if (engine::Collider2D* s = sensor_.get()) s->SetEnabled(isActive);
}

void TriggerPointBoss::OnTriggerEnter2D(engine::Collider2D* other) {
    if (used_ || !other) return;
    // The tag is read from the root, so a collider on a child of the hero's object counts as well.
    engine::Transform* root = other->transform()->root();
    if (!root || !root->gameObject()->CompareTag("Player")) return;
    // Must be set before the warning is asked for: OnWarningDone, called directly below when there
    // is no HUD, returns at once while this is false.
    used_ = true;
    ActiveSensor(false);
    Lock();
    HudBoss* hud = BossHud::Find();
    if (hud) {
        hud->WarningBoss();
    } else {
        // No warning to wait for: the boss comes at once.
        DebugCustom::LogWarning("[TriggerPointBoss] No boss HUD; the boss comes without its warning");
        OnWarningDone();
    }
    if (GameData::mode == GameMode::Campaign && GameController::Exists()) {
        if (BaseModeController* mode = GameController::Instance()->modeController.get())
            mode->SetAllowSpawnSideEnemy(isAutoSpawnEnemy);
    }
}

void TriggerPointBoss::OnWarningDone() {
    // Every trigger hears every warning's end: only the one the hero walked
    // into answers it, and only once.
    if (!used_ || spawnedBosses_ > 0) return;
    SpawnBoss();
}

void TriggerPointBoss::Lock() {
    ShowWall(lockWallLeft.get(), true);
    ShowWall(lockWallRight.get(), true);
    CameraFollow* camera = CameraFollow::Find();
    if (!camera) return;
    // Each margin comes from its own wall or point, and one that is missing leaves that camera
    // margin as it was.
    if (lockWallLeft) camera->SetMarginLeft(lockWallLeft->transform()->position().x);
    if (lockWallRight) camera->SetMarginRight(lockWallRight->transform()->position().x);
    if (lockPointTop) camera->SetMarginTop(lockPointTop->position().y);
}

void TriggerPointBoss::SpawnBoss() { ActivateBoss(CreateBoss()); }

BaseEnemy* TriggerPointBoss::CreateBoss() {
    if (!gameObject()->activeInHierarchy()) return nullptr;
    engine::GameObject* go = bossPrefab ? bossPrefab.Instantiate() : nullptr;
    BaseEnemy* boss = go ? go->GetComponent<BaseEnemy>() : nullptr;
    if (!boss) {
        DebugCustom::LogError("[TriggerPointBoss] No boss from template: " + bossPrefab.path);
        if (go) engine::GameObject::Destroy(go);
        // A stage whose boss can't come is still won: the arena is left
        // with nothing to fight.
        if (GameData::mode == GameMode::Campaign && GameController::Exists())
            GameController::Instance()->PostFinishStage(0.5f);
        return nullptr;
    }
    // Counted only once a BaseEnemy is found; from 1 on, OnWarningDone ignores further warnings.
    ++spawnedBosses_;
    if (engine::Transform* base = basePosition.get()) boss->basePosition = Flat2(base);
    return boss;
}

int TriggerPointBoss::GetLevel() const {
    int result = levelInNormal;
    if (GameData::mode == GameMode::Campaign && GameData::currentStage) {
        if (GameData::currentStage->difficulty == Difficulty::Hard)
            result += StaticValue::LEVEL_INCREASE_MODE_HARD;
        else if (GameData::currentStage->difficulty == Difficulty::Crazy)
            result += StaticValue::LEVEL_INCREASE_MODE_CRAZY;
    }
    // Clamped after the difficulty's raise, so a sum of 23 gives 20 and a sum of 0 gives 1.
    return std::clamp(result, 1, 20);
}

void TriggerPointBoss::ActivateBoss(BaseEnemy* boss) {
    // SpawnBoss passes CreateBoss's result straight in, so a failed creation arrives here as null.
    if (!boss) return;
    // The template's own id wins; bossId stands in only when that id is 0.
    const int unitId = boss->id != 0 ? boss->id : bossId;
    // The trigger's own place serves when no spawnPosition is set.
    engine::Vector2 at = Flat2(transform());
    if (engine::Transform* spawn = spawnPosition.get()) at = Flat2(spawn);
    boss->Active(unitId, GetLevel(), at);
    GameController* gc = GameController::Exists() ? GameController::Instance() : nullptr;
    if (gc) {
        boss->SetTarget(gc->Player());
        gc->AddUnit(boss->gameObject(), boss);
    }
    if (HudBoss* hud = BossHud::Find()) hud->UpdateHP(1);
    SwitchMusic();
}

void TriggerPointBoss::SwitchMusic() {
    if (GameData::mode != GameMode::Campaign || !SoundManager::Instance()) return;
    StartCoroutine(FadeToBossMusic());
}

engine::Coroutine TriggerPointBoss::FadeToBossMusic() {
    // Read before the fade starts, as the boss music is to play at the volume the map music had.
    const float remembered = SoundManager::Instance()->audioMusic().volume();
    for (;;) {
        // Fetched again on each pass, because the manager may have gone during the wait; the fade
        // then simply ends.
        SoundManager* sound = SoundManager::Instance();
        if (!sound) co_return;
        engine::AudioPlayer& music = sound->audioMusic();
        if (music.volume() <= 0) break;
        // The floor at 0 lets the loop end on any starting volume: 0.5 goes to 0.3, 0.1 and 0,
        // three waits or about 0.6 seconds.
        music.SetVolume(std::max(0.0f, music.volume() - kFadeStep));
        co_await engine::WaitForSeconds{kFadeWait};
    }
    // The loop breaks only after finding a manager in the same pass, with no wait in between, so
    // this one is not null.
    SoundManager* sound = SoundManager::Instance();
    sound->audioMusic().SetVolume(remembered);
    sound->PlayMusic("music_boss", 0);
}
