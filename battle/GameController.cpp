/*
 * Sets up a battle and keeps its register of units, its result and its view edges. Awake resets
 * the time scale, prepares the pools and starts the one mode controller that fits GameData::mode.
 * Units are held twice: activeUnits_ sorted by object address for quick lookup, and addOrder_ for
 * walking them in the order they joined, so each change must touch both. Walks over all units use
 * a snapshot, and the two Post methods let a battle's result through only once.
 */
#include "battle/GameController.h"

#include <algorithm>

#include "battle/BattleTimeScale.h"
#include "battle/CameraFollow.h"
#include "battle/ItemDropController.h"
#include "battle/PoolingController.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "data/GameResourcesUtils.h"
#include "data/PlayerDudodData.h"
#include "data/ProfileManager.h"
#include "data/UserProfile.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "ui/BattleFlow.h"

REGISTER_COMPONENT(GameController)

namespace {
// Room reserved up front so that adding units rarely reallocates; it is no limit, and the vectors
// grow past it.
constexpr size_t kRegistryCapacity = 256;

std::string NameOf(engine::GameObject* obj) { return obj ? obj->name : std::string("null"); }
}  // namespace

void GameController::DeclareFields(engine::Fields<GameController>& f) {
    // Either controller may be absent from the JSON, which leaves its reference as it was;
    // anything but an object is an error.
    f.Custom("modeControllerWrapper",
             [](GameController& c, const engine::TemplateJson& j, engine::TemplateContext& ctx) {
                 if (!j.is_object()) throw engine::FieldError("expected an object");
                 if (auto it = j.find("campaignModeController"); it != j.end())
                     engine::fields::Read(*it, c.modeControllerWrapper.campaignModeController, ctx);
                 if (auto it = j.find("survivalModeController"); it != j.end())
                     engine::fields::Read(*it, c.modeControllerWrapper.survivalModeController, ctx);
             });
}

// Gives the object's index, or the place to insert it if absent, which can be size(), so callers
// must check the range and the key. std::less is used because a plain < between unrelated pointers
// has no guaranteed order.
size_t GameController::LowerBound(engine::GameObject* obj) const {
    auto it = std::lower_bound(activeUnits_.begin(), activeUnits_.end(), obj,
                               [](const Entry& e, engine::GameObject* k) { return std::less<>{}(e.key, k); });
    return static_cast<size_t>(it - activeUnits_.begin());
}

void GameController::AddUnit(engine::GameObject* obj, BaseUnit* unit) {
    if (!obj) {
        DebugCustom::LogError("[ADD UNIT] Key already exist: null");
        return;
    }
    // Repeats Awake's reservation for units that register before it has run.
    if (activeUnits_.capacity() < kRegistryCapacity) activeUnits_.reserve(kRegistryCapacity);
    if (addOrder_.capacity() < kRegistryCapacity) addOrder_.reserve(kRegistryCapacity);
    const size_t at = LowerBound(obj);
    if (at < activeUnits_.size() && activeUnits_[at].key == obj) {
        // An object destroyed without being removed leaves its address free
        // for a new one: that is no double registration.
        if (activeUnits_[at].keyRef) {
            // The object is still alive: its unit is replaced, but it keeps its place in the
            // adding order.
            DebugCustom::LogError("[ADD UNIT] Key already exist: " + NameOf(obj));
            activeUnits_[at].unit = unit;
            return;
        }
        activeUnits_[at].keyRef = obj;
        activeUnits_[at].unit = unit;
        // The new object is the latest added, wherever the old one stood.
        std::erase(addOrder_, obj);
        addOrder_.push_back(obj);
        return;
    }
    // Inserting at the lower bound keeps the array sorted, which every lookup relies on.
    activeUnits_.insert(activeUnits_.begin() + static_cast<std::ptrdiff_t>(at), Entry{obj, obj, unit});
    addOrder_.push_back(obj);
}

// Matches by address alone, so an entry whose object has already been destroyed can still be
// removed.
void GameController::RemoveUnit(engine::GameObject* obj) {
    const size_t at = LowerBound(obj);
    if (at >= activeUnits_.size() || activeUnits_[at].key != obj) {
        DebugCustom::LogError("[REMOVE UNIT] Not found: " + NameOf(obj));
        return;
    }
    activeUnits_.erase(activeUnits_.begin() + static_cast<std::ptrdiff_t>(at));
    std::erase(addOrder_, obj);
}

// Doesn't check whether the object is still alive; callers do that through keyRef. The pointer
// holds only until a unit is added or removed.
const GameController::Entry* GameController::FindEntry(engine::GameObject* obj) const {
    const size_t at = LowerBound(obj);
    return at < activeUnits_.size() && activeUnits_[at].key == obj ? &activeUnits_[at] : nullptr;
}

// The quiet lookup: null for an unknown object, for one destroyed without being removed, and for
// an entry whose unit is gone. GetUnit is the same but logs the miss.
BaseUnit* GameController::FindUnit(engine::GameObject* obj) const {
    if (!obj) return nullptr;
    const size_t at = LowerBound(obj);
    if (at >= activeUnits_.size() || activeUnits_[at].key != obj || !activeUnits_[at].keyRef) return nullptr;
    return activeUnits_[at].unit.get();
}

BaseUnit* GameController::GetUnit(engine::GameObject* obj) {
    BaseUnit* unit = FindUnit(obj);
    if (!unit) DebugCustom::Log("[GET UNIT] Not found: " + NameOf(obj));
    return unit;
}

// Includes entries whose object is gone but was never removed, so it can exceed the number
// CopyUnits gives.
size_t GameController::UnitCount() const { return activeUnits_.size(); }

// Follows addOrder_ rather than the sorted array, since addresses differ from run to run and would
// make the order unpredictable.
void GameController::CopyUnits(std::vector<engine::Ref<BaseUnit>>& out) const {
    out.clear();
    for (engine::GameObject* key : addOrder_)
        if (const Entry* e = FindEntry(key); e && e->keyRef && e->unit) out.push_back(e->unit);
}

// Unit callbacks may add or remove units, which would invalidate a walk over the register itself.
// The walks share this one buffer, so one must finish before another begins.
void GameController::TakeSnapshot() {
    snapshot_.clear();
    if (snapshot_.capacity() < kRegistryCapacity) snapshot_.reserve(kRegistryCapacity);
    CopyUnits(snapshot_);
}

// Uses hero id 0 when none is equipped and level 1 when there is no hero data. The hero is
// activated before it becomes the camera's target and joins the register.
BaseUnit* GameController::CreatePlayer(engine::Vector2 position, engine::Transform* parent) {
    const int dudodId = BattleFlow::Equipment().dudodId.value_or(0);
    engine::GameObject* obj = GameResourcesUtils::GetDudodPrefab(dudodId).Instantiate();
    BaseUnit* hero = obj ? obj->GetComponent<BaseUnit>() : nullptr;
    if (!hero) {
        DebugCustom::LogError("[CreatePlayer] No hero template for id=" + std::to_string(dudodId));
        // An object without a BaseUnit is removed, and player_ and the camera stay as they were.
        if (obj) engine::GameObject::Destroy(obj);
        return nullptr;
    }
    const int heroLevel = GameData::playerDudods ? GameData::playerDudods->GetDudodLevel(dudodId) : 1;
    hero->Active(dudodId, heroLevel, position);
    if (engine::Rigidbody2D* body = hero->Rigid()) body->SetSimulated(true);
    player_ = hero;
    if (CameraFollow* camera = CameraFollow::Find()) camera->target = hero->transform();
    AddUnit(obj, hero);
    obj->transform()->SetParent(parent);
    return hero;
}

void GameController::SetActiveAllUnits(bool isActive) {
    TakeSnapshot();
    for (auto& ref : snapshot_) {
        BaseUnit* unit = ref.get();
        // References are rechecked at each step because an earlier unit's callback may have
        // destroyed a later one.
        if (!unit || unit->KeepsRunningWhenUnitsFreeze()) continue;
        unit->SetBehaviourActive(isActive);
    }
    snapshot_.clear();
}

void GameController::DeactiveEnemies() {
    TakeSnapshot();
    for (auto& ref : snapshot_) {
        BaseUnit* unit = ref.get();
        if (!unit) continue;
        // The tag is read from the top of the hierarchy, so a unit nested under a tagged root
        // counts as an enemy as well.
        engine::Transform* root = unit->transform()->root();
        if (root && root->gameObject()->CompareTag("Enemy")) unit->Deactive();
    }
    snapshot_.clear();
}

BaseEnemy* GameController::GetEnemyPrefab(int id) {
    BaseModeController* mode = modeController.get();
    return mode ? mode->GetEnemyPrefab(id) : nullptr;
}

bool GameController::PostFinishStage(float wait) {
    if (stageFinished_ || gameEnded_) {
        DebugCustom::Log("[FinishStage] The battle already has its result; dropped");
        return false;
    }
    // Set before posting, so a listener that reports the finish again is turned away.
    stageFinished_ = true;
    EventDispatcher::Instance()->PostEvent(EventID::FinishStage, this, wait);
    return true;
}

// The first end wins. After a finished stage a win still passes, as the normal conclusion, but a
// loss is dropped; with no finished stage either result passes, and a later PostFinishStage is
// then refused.
bool GameController::PostGameEnd(bool isWin) {
    if (gameEnded_ || (stageFinished_ && !isWin)) {
        DebugCustom::Log(std::string("[GameEnd] The battle already has its result; dropped isWin=") +
                         (isWin ? "true" : "false"));
        return false;
    }
    gameEnded_ = true;
    EventDispatcher::Instance()->PostEvent(EventID::GameEnd, this, isWin);
    return true;
}

void GameController::SetViewEdges(engine::Transform* left, engine::Transform* right, engine::Transform* top,
                                  engine::Transform* bottom) {
    edgeLeft_ = left;
    edgeRight_ = right;
    edgeTop_ = top;
    edgeBottom_ = bottom;
}

bool GameController::GetViewEdges(float& left, float& right, float& bottom, float& top) const {
    // The markers are used only as a full set; if one is missing, all four values come from the
    // main camera instead.
    if (edgeLeft_ && edgeRight_ && edgeTop_ && edgeBottom_) {
        left = edgeLeft_->position().x;
        right = edgeRight_->position().x;
        bottom = edgeBottom_->position().y;
        top = edgeTop_->position().y;
        return true;
    }
    engine::Camera* camera = engine::Camera::main();
    // The outputs are untouched on failure, which is why Start sets its values to zero first.
    if (!camera) return false;
    const engine::Rect view = camera->viewRect();
    left = view.x;
    right = view.x + view.width;
    bottom = view.y;
    top = view.y + view.height;
    return true;
}

void GameController::Awake() {
    // A battle's random stream starts from the run's seed, whatever drew from
    // it before (menus, loading tips, masks made on first use in this
    // process): the same seed and input play the same battle.
    engine::Random::InitState(engine::Random::Seed());
    // Units ask for the scene's controller from their first frame on.
    if (!Exists()) Instance();
    // Clears any time scale left by an earlier battle before this one's mode starts.
    BattleTimeScale::Reset();
    activeUnits_.reserve(kRegistryCapacity);
    addOrder_.reserve(kRegistryCapacity);
    snapshot_.reserve(kRegistryCapacity);
    // Comes before InitMode below, so the pools are ready for whatever the mode spawns.
    PoolingController::Instance()->InitPool();
    if (!itemDropController) itemDropController = engine::World::Get().FindObjectOfType<ItemDropController>();

    BaseModeController* campaign = modeControllerWrapper.campaignModeController.get();
    BaseModeController* survival = modeControllerWrapper.survivalModeController.get();
    BaseModeController* kept = nullptr;
    BaseModeController* dropped = nullptr;
    if (GameData::mode == GameMode::Survival) {
        kept = survival;
        dropped = campaign;
    } else if (GameData::mode == GameMode::Campaign) {
        kept = campaign;
        dropped = survival;
    } else {
        // With an unsupported mode neither controller is destroyed, and Awake stops at the
        // missing-controller error below.
        DebugCustom::LogError("[GameController] Unsupported mode=" + std::to_string(static_cast<int>(GameData::mode)));
    }
    // Only the controller of the other mode goes. The comparison protects the kept one when both
    // fields point to the same object.
    if (dropped && dropped != kept) engine::GameObject::Destroy(dropped->gameObject());
    modeController = kept;
    if (!kept) {
        DebugCustom::LogError("[GameController] No mode controller for the battle");
        return;
    }
    kept->SetEnabled(true);
    kept->InitMode();
}

void GameController::Start() {
    isGameStarted_ = false;
    // Together with isGameStarted_ being false, this keeps OnApplicationPause from opening the
    // popup before play has begun.
    isPaused_ = true;
    GameData::isUseRevive = false;
    float left = 0, right = 0, bottom = 0, top = 0;
    GetViewEdges(left, right, bottom, top);
    DebugCustom::Log("left=" + std::to_string(left) + ", right=" + std::to_string(right) +
                     ", top=" + std::to_string(top) + ", bottom=" + std::to_string(bottom));
}

// Keeps slow motion or a pause from carrying over into the next scene.
void GameController::OnDestroy() { BattleTimeScale::Reset(); }

void GameController::OnApplicationPause(bool paused) {
    // Already paused means there is nothing to open a second popup for.
    if (isPaused_) return;
    if (!isGameStarted_) return;
    // The popup pauses the mode; the pause holds during slow motion too, and
    // the resume brings the slow motion back (BattleTimeScale).
    if (BaseModeController* mode = modeController.get()) mode->OpenPausePopup();
}
