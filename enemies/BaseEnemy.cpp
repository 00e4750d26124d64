/*
 * Drives an enemy from spawn to pool through the states Idle, Patrol, Attack and Die. Renew wipes
 * what the last life left, SwitchState runs a state's entry action once, and UnitUpdate runs the
 * per-frame part. The far sensor's handlers pick the target and the near sensor's handlers halt
 * the approach, sharing flagGetCloseToTarget between them. Both TakeDamage forms and the fall
 * check end in ApplyHit, which calls Die when health runs out. The finished die animation then
 * leads to Deactive, which hands the unit back to its pool.
 */
#include "enemies/BaseEnemy.h"

#include <algorithm>
#include <cmath>

#include "battle/CameraFollow.h"
#include "battle/EffectController.h"
#include "battle/GameController.h"
#include "battle/ItemDropController.h"
#include "battle/PoolingController.h"
#include "battle/SlowMotion.h"
#include "battle/UnitDieData.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "data/GameData.h"
#include "data/MapUtils.h"
#include "enemies/FarSensor.h"
#include "enemies/NearSensor.h"
#include "engine/anim/BoneDriver.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "hud/UIController.h"

REGISTER_COMPONENT(BaseEnemy)

namespace {
// Gives null when there is no controller instead of asking for its instance, so callers must check
// the result.
GameController* Root() { return GameController::Exists() ? GameController::Instance() : nullptr; }

bool IsCampaign() { return GameData::mode == GameMode::Campaign; }
}  // namespace

// ---------------------------------------------------------------- creation

void BaseEnemy::Awake() {
    BaseUnit::Awake();
    if (!skeletonAnimation) skeletonAnimation = GetComponent<engine::SkeletonAnimation>();
    if (NearSensor* near = nearSensor.get()) {
        if (!near->col) near->col = near->GetComponent<engine::CircleCollider2D>();
        // Kept before SetCloseRange first overwrites the sensor's radius; it is the upper bound
        // for the range drawn in each later life.
        nearRadiusTemplate = near->Radius();
    }
    if (FarSensor* far = farSensor.get()) {
        if (!far->col) far->col = far->GetComponent<engine::CircleCollider2D>();
    }
    if (dieAnimationNames.empty())
        DebugCustom::LogError("[Enemy] No die animation listed; the unit is put away at once when it dies: " +
                              gameObject()->name);
    nearbyVictims.reserve(4);
    itemDropList.reserve(4);
    // The skeleton has to be initialized before InitSkin, which sets a skin on it.
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->Initialize();
    InitSkin();
    InitWeapon();
    InitSortingLayerSkeleton();
}

void BaseEnemy::Start() { EnsureSkeletonListeners(); }

// Called from both Start and Active, because a unit may be activated before its Start has run. The
// flag keeps the handlers from being added twice, which would release two attacks for one shoot
// event. Without a skeleton the flag stays false, so a later call tries again.
void BaseEnemy::EnsureSkeletonListeners() {
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    if (listenersAdded_ || !anim) return;
    listenersAdded_ = true;
    anim->onStart.Add([this](engine::TrackEntry* e) { HandleAnimationStart(e); }, this);
    anim->onComplete.Add([this](engine::TrackEntry* e) { HandleAnimationCompleted(e); }, this);
    anim->onEvent.Add([this](engine::TrackEntry* e, const engine::SkeletonEvent& ev) { HandleAnimationEvent(e, ev); },
                      this);
}

// In the campaign the map number of the stage id chooses the skin: map 2 gives pick 1, which is
// skinMap2. An unreadable id, a map above 3 or an empty map skin leaves defaultSkin in place, and
// if that is empty too the skeleton's skin is not touched.
void BaseEnemy::InitSkin() {
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    if (!anim) return;
    std::string skin = defaultSkin;
    int pick = -1;
    if (GameData::mode == GameMode::Campaign) {
        if (GameData::currentStage) {
            if (const auto number = MapUtils::ParseStageId(GameData::currentStage->id)) pick = number->map - 1;
        }
    } else if (GameData::mode == GameMode::Survival) {
        pick = engine::Random::Range(0, 2);
    }
    const std::string* maps[] = {&skinMap1, &skinMap2, &skinMap3};
    if (pick >= 0 && pick < 3 && !maps[pick]->empty()) skin = *maps[pick];
    if (!skin.empty()) anim->SetSkin(skin);
}

// ---------------------------------------------------------------- activation

void BaseEnemy::Active(int unitId, int unitLevel, engine::Vector2 position) {
    EnsureSkeletonListeners();
    BaseUnit::Active(unitId, unitLevel, position);
    if (isInvisibleWhenActive) FadeIn();
}

// Campaign spawn. In another mode it logs and returns before activation, so the unit stays as it
// was. The level is 1 unless both the current stage and the level table are present.
void BaseEnemy::Active(const EnemySpawnData& spawnData) {
    if (GameData::mode != GameMode::Campaign) {
        DebugCustom::LogError("Current mode is not CAMPAIGN");
        return;
    }
    int enemyLevel = 1;
    if (GameData::currentStage && GameData::campaignStageLevelData)
        enemyLevel = _StaticCampaignStageData::GetLevelEnemy(
            GameData::currentStage->id, GameData::currentStage->difficulty, *GameData::campaignStageLevelData);
    Active(spawnData.id, enemyLevel, spawnData.position);
    // Renew puts these fields back to their defaults, so they must be written after the
    // activation, not before it.
    zoneId = spawnData.zoneId;
    packId = spawnData.packId;
    isMainUnit = spawnData.isMainUnit;
    isRunPassArea = spawnData.isRunPassArea;
    canMove = spawnData.isCanMove;
    canJump = spawnData.isCanJump;
    bounty = spawnData.bounty;
    itemDropList.clear();
    for (const ItemDropData& item : spawnData.items) itemDropList.emplace_back(item.type, item.value, item.dropRate);
}

// Brings a pooled unit back to a fresh state. A field that a life changes and that is not reset
// here or in the base class leaks into the next life.
void BaseEnemy::Renew() {
    BaseUnit::Renew();
    zoneId = packId = 0;
    canMove = true;
    canJump = false;
    isMainUnit = false;
    isRunPassArea = false;
    isImmortal = false;
    flagJumpPassObstacle = false;
    flagGetCloseToTarget = false;
    flagMove = true;
    isEffectMeleeWeapon = true;
    // Nothing of a past life reaches the next: the blocked way, the aim and
    // the flash belong to the life that set them.
    isNotAllowMoveForward = false;
    isRunning = false;
    isReadyAttack = false;
    isAllowAttackTarget = false;
    timeCountPatrol = 0;
    postedDeaths_ = 0;
    // Running tweens go first: a fade or flash still alive would write its own colour over the
    // reset below. A killed tween does not get to clear isBlinkingEffect, so the flag is cleared
    // by hand, or the unit would not flash again.
    engine::Tween::Kill(this);
    isBlinkingEffect = false;
    ChangeColorToDefault();
    AlphaSetter(1);

    if (engine::GameObject* stars = effectStun.get()) stars->SetActive(false);
    target = nullptr;
    bounty = 0;
    transform()->SetParent(nullptr, true);
    timeChangePatrolPoint = engine::Random::Range(minTimeMove, maxTimeMove);
    SetCloseRange();
    InitPatrolPoint();
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->initialFlipX = true;
    UpdateTransformPoints();
    SetColliderLayers(true);
    // StartDie switches the sensors off, and a death during the reshow delay cancels the coroutine
    // that would have shown them, so they are switched on here.
    ActiveSensor(true);
    UpdateHealthBar(false);
    // UpdateHealthBar shows the bar for a unit with health, so hiding it has to come after.
    ActiveHealthBar(false);
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->ClearTracks();
    nearbyVictims.clear();
    itemDropList.clear();
    // A unit put away while idle starts its next life idle too: the entry
    // action (its idle animation on the cleared tracks) must run again.
    state = EnemyState::None;
    SwitchState(EnemyState::Idle);
}

void BaseEnemy::Deactive() {
    BaseUnit::Deactive();
    hasHideBarRoutine_ = false;
    engine::Tween::Kill(this);
    if (GameController* gc = Root()) {
        // The entry is removed only if it still belongs to this unit, so another unit registered
        // under the same object is left alone.
        if (gc->FindUnit(gameObject()) == this) gc->RemoveUnit(gameObject());
    }
    // The fade-in is asked for one life at a time; whoever wants it again must set this before the
    // next Active.
    isInvisibleWhenActive = false;
    gameObject()->SetActive(false);
    StoreInPool();
}

void BaseEnemy::LogWrongKind() const { DebugCustom::LogError("[Enemy] Template is not of its kind: " + prefab.path); }

// Fallback for a kind without its own pool: it logs and gives null, so the caller must be ready to
// get no unit.
BaseEnemy* BaseEnemy::GetFromPool() {
    DebugCustom::LogError("[Enemy] This kind has no pool: " + gameObject()->name);
    return nullptr;
}

// ---------------------------------------------------------------- frame

void BaseEnemy::UnitUpdate() {
    if (isDead) return;
    UpdateDirection();
    Idle();
    Patrol();
    Attack();
}

// Kills a unit that has dropped more than kFallOutDepth below the camera's bottom margin. It goes
// straight to ApplyHit, so isImmortal does not keep a lost unit alive. The damage equals the
// remaining health: 80 left means a hit of 80. Final bosses are left out.
void BaseEnemy::UnitLateUpdate() {
    if (isDead || isFinalBoss) return;
    CameraFollow* cam = CameraFollow::Find();
    if (!cam || transform()->position().y > cam->marginBottom - kFallOutDepth) return;
    DebugCustom::LogWarning("[Enemy] Fell out of the world, dies: " + gameObject()->name);
    ApplyHit(stats.hp > 0 ? stats.hp : 1, nullptr);
}

// Asking for the current state does nothing, so an entry action does not restart while the state
// lasts. The new state is stored before its action runs, so code called from the action already
// sees it. None has no action.
void BaseEnemy::SwitchState(EnemyState newState) {
    if (newState == state) return;
    state = newState;
    switch (state) {
        case EnemyState::Idle: StartIdle(); break;
        case EnemyState::Patrol: StartPatrol(); break;
        case EnemyState::Attack: StartAttack(); break;
        case EnemyState::Die: StartDie(); break;
        case EnemyState::None: break;
    }
}

void BaseEnemy::StartIdle() {
    PlayAnimationIdle();
    StopMoving();
    isRunning = false;
}

void BaseEnemy::StartPatrol() {
    SetDestinationPatrol(engine::Random::Range(0, 1) == 1);
    if (isRunning)
        PlayAnimationMoveFast();
    else
        PlayAnimationMove();
}

void BaseEnemy::StartAttack() {
    timeCountPatrol = 0;
    StopMoving();
}

// Waits out the pause between patrols. The length was drawn between minTimeMove and maxTimeMove in
// Renew and holds for the whole life. A unit that cannot move stays idle here.
void BaseEnemy::Idle() {
    if (state != EnemyState::Idle || !canMove) return;
    timeCountPatrol += engine::Time::deltaTime;
    if (timeCountPatrol >= timeChangePatrolPoint) {
        timeCountPatrol = 0;
        SwitchState(EnemyState::Patrol);
    }
}

void BaseEnemy::Patrol() {
    if (state != EnemyState::Patrol) return;
    CheckAllowMovePatrol();
    // A blocked unit takes no step in this frame. It picks a point behind itself, UpdateDirection
    // turns it towards that point on the next frame, and only then is the way probed again. It
    // also drops from running to walking.
    if (isNotAllowMoveForward) {
        isRunning = false;
        SetDestinationPatrol(false);
        return;
    }
    // The 0.1 tolerance is needed because physics steps rarely land exactly on the destination.
    if (std::fabs(transform()->position().x - destinationMove.x) > 0.1f)
        Move();
    else
        SwitchState(EnemyState::Idle);
}

bool BaseEnemy::Linecast(engine::Vector2 from, engine::Vector2 to, uint32_t mask) const {
    return engine::Physics2D::LinecastAny(from, to, mask);
}

namespace {
// Drops z, since the probes work in the plane.
engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }
}  // namespace

// Looks for a wall along the front point's right axis and for floor between the front point and
// the ground point. A wall or missing floor blocks the way. Without a front point nothing is
// probed and the way counts as free; without a ground point the floor counts as present.
void BaseEnemy::CheckAllowMovePatrol() {
    engine::Transform* front = frontCheckPoint.get();
    engine::Transform* ground = groundCheckPoint.get();
    if (!front) {
        isNotAllowMoveForward = false;
        return;
    }
    const engine::Vector2 from = Flat(front->position());
    const engine::Vector2 r = front->right();
    const bool wall =
        Linecast(from, {from.x + kProbeLength * r.x, from.y + kProbeLength * r.y}, layerMaskCheckObstacle);
    const bool floor = !ground || Linecast(from, Flat(ground->position()), layerMaskCheckObstacle);
    isNotAllowMoveForward = wall || !floor;
    // Walking momentum alone carries a unit past a ledge it has just seen.
    if (!floor && IsOnFloor()) StopMoving();
}

// Tests the floor under the unit itself, not ahead of it: straight down from its position to the
// height of the ground point. The edge checks brake only when this is true, so a unit already
// falling keeps its sideways speed.
bool BaseEnemy::IsOnFloor() const {
    engine::Transform* ground = groundCheckPoint.get();
    if (!ground) return false;
    const engine::Vector3 p = transform()->position();
    return Linecast({p.x, p.y}, {p.x, ground->position().y}, layerMaskCheckObstacle);
}

// Looks a further kPitDepth straight down from the ground point. Finding nothing there means a
// pit; finding something means a ledge the unit can step down from. Without a ground point the
// answer is no pit.
bool BaseEnemy::IsPitAhead() const {
    engine::Transform* ground = groundCheckPoint.get();
    if (!ground) return false;
    const engine::Vector2 g = Flat(ground->position());
    return !Linecast(g, {g.x, g.y - kPitDepth}, layerMaskCheckObstacle);
}

// Like the patrol probe, but the wall test uses only the "Obstacle" layer, and a missing floor
// does not always block. With isRunPassArea set, a shallow drop lets the unit go on and only a pit
// stops it; without it, either one stops it.
void BaseEnemy::CheckAllowMoveForwardToTarget() {
    engine::Transform* front = frontCheckPoint.get();
    engine::Transform* ground = groundCheckPoint.get();
    if (!front) {
        isNotAllowMoveForward = false;
        return;
    }
    const engine::Vector2 from = Flat(front->position());
    const engine::Vector2 r = front->right();
    const bool wall = Linecast(from, {from.x + kProbeLength * r.x, from.y + kProbeLength * r.y},
                               engine::LayerMask::GetMask({"Obstacle"}));
    const bool floor = !ground || Linecast(from, Flat(ground->position()), layerMaskCheckObstacle);
    // A unit that runs past areas still steps down from a ledge, never into a pit.
    const bool edge = !floor && (!isRunPassArea || IsPitAhead());
    isNotAllowMoveForward = wall || edge;
    // Running momentum carries a unit well past the edge it has just seen.
    if (edge && IsOnFloor()) StopMoving();
}

// Picks a point 0.5 to 3 units away, ahead of the unit or behind it. At x = 10 facing right, a
// draw of 2 gives 12 for forward and 8 for back.
void BaseEnemy::SetDestinationPatrol(bool isMoveForward) {
    const float d = engine::Random::Range(0.5f, 3.0f);
    const engine::Vector3 p = transform()->position();
    const bool right = IsFacingRight();
    const bool toRight = (isMoveForward && right) || (!isMoveForward && !right);
    destinationMove = {toRight ? p.x + d : p.x - d, p.y, 0};
}

// A point half a unit ahead, so that UpdateDirection keeps the present facing until a real patrol
// point is chosen.
void BaseEnemy::InitPatrolPoint() {
    const engine::Vector3 p = transform()->position();
    destinationMove = {p.x + (IsFacingRight() ? 0.5f : -0.5f), p.y, 0};
}

// Pushes by impulse while below the limit, then checks the speed the push produced. With moveSpeed
// 2 the limit is 2 walking and 3 running; a runner that ends above 3 is put back to 2 and speeds
// up again from there. The vertical speed is kept, so jumps and falls are not disturbed.
void BaseEnemy::Move() {
    engine::Rigidbody2D* body = rigid.get();
    if (!body) return;
    const float walk = stats.moveSpeed;
    const float limit = isRunning ? walk * 1.5f : walk;
    const float side = IsFacingRight() ? 1.0f : -1.0f;
    if (std::fabs(body->velocity().x) < limit)
        body->AddForce({moveForce.x * side, moveForce.y * side}, engine::ForceMode2D::Impulse);
    const engine::Vector2 v = body->velocity();
    if (std::fabs(v.x) > limit) body->SetVelocity({walk * side, v.y});
}

// The artwork faces right when it is not flipped; without a skeleton the unit counts as facing
// right.
bool BaseEnemy::IsFacingRight() const {
    const engine::SkeletonAnimation* anim = skeletonAnimation.get();
    return anim ? !anim->flipX() : true;
}

void BaseEnemy::UpdateDirection() {
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    const float x = transform()->position().x;
    if (anim) {
        // A target decides the facing even for a unit that cannot move; the patrol point counts
        // only when there is no target.
        if (BaseUnit* t = target.get()) {
            anim->SetFlipX(t->transform()->position().x < x);
        } else if (canMove) {
            const engine::Vector3 p = transform()->position();
            if (p.x != destinationMove.x || p.y != destinationMove.y) anim->SetFlipX(destinationMove.x < x);
        }
    }
    UpdateTransformPoints();
}

// Turns the group of points half a turn about y, so what hangs below it is mirrored along with the
// flipped skeleton. It has to follow each change of facing, or the points would stay on the old
// side.
void BaseEnemy::UpdateTransformPoints() {
    engine::Transform* group = groupTransformPoints.get();
    if (!group) return;
    engine::Vector3 e = group->localEulerAngles();
    const float y = IsFacingRight() ? 0.0f : 180.0f;
    // Set only on a turn: setting it marks the points and all below them moved.
    if (e.y == y) return;
    e.y = y;
    group->SetLocalEulerAngles(e);
}

// On death both colliders move to "Default", so tests made for the enemy layers no longer find the
// body; Renew moves them back.
void BaseEnemy::SetColliderLayers(bool isActive) {
    const int def = engine::Layers::NameToLayer("Default");
    if (engine::Collider2D* c = bodyCollider.get())
        c->gameObject()->SetLayer(isActive ? engine::Layers::NameToLayer("Body Enemy") : def);
    if (engine::Collider2D* c = footCollider.get())
        c->gameObject()->SetLayer(isActive ? engine::Layers::NameToLayer("Foot Enemy") : def);
}

void BaseEnemy::ActiveSensor(bool isActive) {
    if (FarSensor* s = farSensor.get()) s->gameObject()->SetActive(isActive);
    if (NearSensor* s = nearSensor.get()) s->gameObject()->SetActive(isActive);
}

bool BaseEnemy::IsOutOfScreen() const {
    float left = 0, right = 0, bottom = 0, top = 0;
    GameController* gc = Root();
    if (!gc || !gc->GetViewEdges(left, right, bottom, top)) return false;
    const float x = transform()->position().x;
    return x < left - 0.5f || x > right + 0.5f;
}

// ---------------------------------------------------------------- animation

void BaseEnemy::PlayAnimationIdle() {
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    // The name check lets this be called again and again without starting the loop over; the two
    // move animations do the same.
    if (anim && anim->CurrentAnimationName(0) != idle) anim->SetAnimation(0, idle, true);
}

void BaseEnemy::PlayAnimationMove() {
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    if (anim && anim->CurrentAnimationName(0) != move) anim->SetAnimation(0, move, true);
}

void BaseEnemy::PlayAnimationMoveFast() {
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    // A unit without a fast animation runs with its walking one.
    const std::string& name = moveFast.empty() ? move : moveFast;
    if (anim && anim->CurrentAnimationName(0) != name) anim->SetAnimation(0, name, true);
}

void BaseEnemy::PlayAnimationShoot(int) {
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    if (!anim) return;
    // While the unit is closing in, the shot plays on track 1 so the running on track 0 goes on; a
    // standing unit uses track 0. Track 1 is emptied afterwards in both cases, so the shot does
    // not stay laid over the movement.
    const int track = flagGetCloseToTarget ? 1 : 0;
    engine::TrackEntryPtr entry = anim->SetAnimation(track, shoot, false);
    entry->mixAttachmentThreshold = 1;
    entry->mixDuration = 0;
    engine::TrackEntryPtr fade = anim->AddEmptyAnimation(1, 0.5f, 0.1f);
    fade->mixAttachmentThreshold = 1;
}

void BaseEnemy::PlayAnimationMeleeAttack() {
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(1, meleeAttack, false);
}

void BaseEnemy::PlayAnimationThrow() {
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(1, throwGrenade, false);
}

void BaseEnemy::PlayAnimationDie() {
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    // The empty check also guards the draw below, whose upper bound would be -1.
    if (!anim || dieAnimationNames.empty()) return;
    const int pick = engine::Random::Range(0, static_cast<int>(dieAnimationNames.size()) - 1);
    anim->SetAnimation(0, dieAnimationNames[static_cast<size_t>(pick)], false);
}

void BaseEnemy::HandleAnimationEvent(engine::TrackEntry*, const engine::SkeletonEvent& e) {
    if (e.name == eventShoot) ReleaseAttack();
}

// The end of a die animation is what puts a dead unit away. The test goes by name on whichever
// track finished, so a name listed in dieAnimationNames must not be used for an action of a living
// unit.
void BaseEnemy::HandleAnimationCompleted(engine::TrackEntry* entry) {
    if (!entry) return;
    const std::string& name = entry->animationName();
    if (std::find(dieAnimationNames.begin(), dieAnimationNames.end(), name) == dieAnimationNames.end()) return;
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) {
        // The tracks are cleared before the unit goes to the pool, so the last death pose does not
        // hang on to it.
        anim->SetEmptyAnimation(0, 0);
        anim->ClearTracks();
    }
    Deactive();
}

void BaseEnemy::FadeIn() {
    // Made invisible at once, so the unit is not seen in full before the tween's first step. The
    // tween is started under this unit, so the kills in Renew and Deactive end it too.
    AlphaSetter(0);
    engine::Tween::Float(this, 0, 1, kFadeInTime, [this](float a) { AlphaSetter(a); }).OnComplete([this] {
        FadeInDone();
    });
}

void BaseEnemy::AlphaSetter(float alpha) {
    // Every skeleton and sprite of the unit, colours kept. The unit's parts
    // are fixed after creation, so they are gathered once.
    if (!fadePartsGathered_) {
        fadePartsGathered_ = true;
        gameObject()->GetComponentsInChildren<engine::SkeletonAnimation>(fadeSkeletons_, true);
        gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(fadeSprites_, true);
    }
    for (engine::SkeletonAnimation* s : fadeSkeletons_) {
        engine::Color c = s->color();
        c.a = alpha;
        s->SetColor(c);
    }
    for (engine::SpriteRenderer* s : fadeSprites_) s->color.a = alpha;
}

// Lowering green and blue together tints the skeleton red: 1 is the normal colour, 0 full red.
// Alpha is kept, so a flash does not break a fade-in.
void BaseEnemy::ColorSetter(float greenBlue) {
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    if (!anim) return;
    engine::Color c = anim->color();
    c.g = greenBlue;
    c.b = greenBlue;
    anim->SetColor(c);
}

void BaseEnemy::ChangeColorToDefault() {
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) {
        const float a = anim->color().a;
        anim->SetColor({1, 1, 1, a});
    }
    isBlinkingEffect = false;
}

// ---------------------------------------------------------------- sensing and combat

void BaseEnemy::SetTarget(BaseUnit* unit) {
    // The first target wins: while one is held, others are ignored. Code that wants a new target
    // must clear the old one first, as CancelCombat and StartChasingTarget do.
    if (target || !unit) return;
    target = unit;
    SwitchState(EnemyState::Attack);
}

// A held target may have died or been put away since it was chosen, so it is checked again before
// something is aimed at it.
BaseUnit* BaseEnemy::LiveTarget() const {
    BaseUnit* t = target.get();
    if (!t || t->isDead || !t->gameObject()->activeInHierarchy()) return nullptr;
    return t;
}

void BaseEnemy::CancelCombat() {
    target = nullptr;
    SwitchState(EnemyState::Idle);
}

void BaseEnemy::StartChasingTarget() {
    target = nullptr;
    // isRunning is set before the switch, because StartPatrol reads it to choose the fast
    // animation. The destination is set after the switch, because StartPatrol picks a random one
    // that would otherwise replace the chase point.
    isRunning = true;
    SwitchState(EnemyState::Patrol);
    const engine::Vector3 p = transform()->position();
    destinationMove = {p.x + (IsFacingRight() ? kChaseDistance : -kChaseDistance), p.y, 0};
}

void BaseEnemy::OnUnitGetInFarSensor(BaseUnit* unit) {
    // SetTarget may keep an earlier target, so the distance below is measured to the target held,
    // not to the unit that came in. Beyond the near radius a mobile unit starts to close in, and a
    // fixed one stands idle.
    SetTarget(unit);
    BaseUnit* t = target.get();
    NearSensor* near = nearSensor.get();
    if (!t || !near) return;
    const engine::Vector3 a = t->transform()->position();
    const engine::Vector3 b = BodyCenterPoint()->position();
    const float d = std::hypot(a.x - b.x, a.y - b.y);
    if (d > near->Radius()) {
        if (canMove) {
            flagGetCloseToTarget = true;
            PlayAnimationMoveFast();
        } else {
            PlayAnimationIdle();
        }
    }
}

void BaseEnemy::OnUnitGetOutFarSensor(BaseUnit* unit) {
    if (!canMove) {
        CancelCombat();
        return;
    }
    // The sensor is switched off for the delay so that it can report a fresh entry afterwards. The
    // target is kept until then, so the unit does not give up the moment the hero steps out.
    if (FarSensor* far = farSensor.get()) far->gameObject()->SetActive(false);
    StartCoroutine(ReshowFarSensor());
}

engine::Coroutine BaseEnemy::ReshowFarSensor() {
    co_await engine::WaitForSeconds{kSensorReshowDelay};
    flagGetCloseToTarget = false;
    // The old target has to go before the sensor comes back, since SetTarget refuses a new one
    // while another is held.
    StartChasingTarget();
    // Showing it again reports a hero who came back as entering.
    if (FarSensor* far = farSensor.get()) far->gameObject()->SetActive(true);
}

void BaseEnemy::OnUnitGetInNearSensor(BaseUnit* unit) {
    if (canMove) {
        flagGetCloseToTarget = false;
        PlayAnimationIdle();
        StopMoving();
    }
    if (!unit) return;
    // A unit is listed once even if its entry is reported again; a second entry would make it
    // count twice as a victim.
    for (const auto& v : nearbyVictims)
        if (v.get() == unit) return;
    nearbyVictims.emplace_back(unit);
}

void BaseEnemy::OnUnitGetOutNearSensor(BaseUnit* unit) {
    if (canMove) {
        if (NearSensor* near = nearSensor.get()) near->gameObject()->SetActive(false);
        StartCoroutine(ReshowNearSensor());
    }
    // Empty references are swept out along with the unit that left.
    std::erase_if(nearbyVictims, [unit](const engine::Ref<BaseUnit>& v) { return !v || v.get() == unit; });
}

engine::Coroutine BaseEnemy::ReshowNearSensor() {
    co_await engine::WaitForSeconds{kSensorReshowDelay};
    if (NearSensor* near = nearSensor.get()) near->gameObject()->SetActive(true);
    flagGetCloseToTarget = true;
    // GetCloseToTarget starts the run only when flagMove changes from false to true. Setting it
    // here means the animation must be started here as well.
    flagMove = true;
    PlayAnimationMoveFast();
}

// Only the horizontal distance counts, so a target straight above is in range however high it is.
// The range itself counts as inside.
bool BaseEnemy::IsTargetInCloseRange() const {
    BaseUnit* t = target.get();
    if (!t) return false;
    return std::fabs(transform()->position().x - t->transform()->position().x) <= closeUpRange;
}

// One frame of the approach, meant to be called repeatedly. The front probe decides first:
// something to jump over is jumped or ends the approach, and otherwise the unit walks until it is
// near enough or blocked. flagMove remembers whether it is running, so each animation starts once
// per change and not on each call.
void BaseEnemy::GetCloseToTarget() {
    BaseUnit* t = target.get();
    if (!canMove || !t || !flagGetCloseToTarget) return;
    auto stop = [this] {
        if (flagMove) {
            flagMove = false;
            PlayAnimationIdle();
        }
    };
    engine::Transform* front = frontCheckPoint.get();
    bool hop = false, ground = true;
    if (front) {
        const engine::Vector2 from = Flat(front->position());
        const engine::Vector2 r = front->right();
        hop = Linecast(from, {from.x + kProbeLength * r.x, from.y + kProbeLength * r.y}, layerMaskCheckJump);
        if (engine::Transform* g = groundCheckPoint.get())
            ground = Linecast(from, Flat(g->position()), layerMaskCheckObstacle);
    }
    if (hop) {
        if (!canJump) {
            stop();
            return;
        }
        // One impulse per jump: the flag blocks another for half a second, while Move keeps
        // pushing the unit forward over the obstacle.
        if (ground && !flagJumpPassObstacle) {
            flagJumpPassObstacle = true;
            if (engine::Rigidbody2D* body = rigid.get()) body->AddForce(jumpForce, engine::ForceMode2D::Impulse);
            StartCoroutine(DelayAction([this] { flagJumpPassObstacle = false; }, engine::WaitForSeconds{0.5f}));
        }
        Move();
        return;
    }
    // In mid-jump there may be no floor at the probe; checking the way now could take that for an
    // edge, so the flight is left alone.
    if (flagJumpPassObstacle) return;
    // The way is probed toward the target now, not left over from patrol.
    CheckAllowMoveForwardToTarget();
    // Inside 0.3 the unit stops; going on to the exact spot would make it step across the target
    // and turn back and forth.
    if (std::fabs(t->transform()->position().x - transform()->position().x) >= 0.3f && !isNotAllowMoveForward) {
        if (!flagMove) {
            flagMove = true;
            PlayAnimationMoveFast();
        }
        Move();
    } else {
        stop();
    }
}

void BaseEnemy::CheckAllowAttackTarget() {
    BaseUnit* t = target.get();
    if (!t) return;
    const engine::Vector3 own = BodyCenterPoint()->position();
    const engine::Vector3 other = t->BodyCenterPoint()->position();
    // The line runs level at the unit's own height to the target's x. From (0, 1) to a target at
    // (5, 4) it ends at (5, 1), so only what stands in between at that height blocks the attack.
    isAllowAttackTarget = !Linecast({own.x, own.y}, {other.x, own.y}, layerMaskCheckObstacle);
}

void BaseEnemy::SetCloseRange() {
    NearSensor* near = nearSensor.get();
    if (!near) return;
    // The bound comes from the stored radius, not the current one, which the last life may have
    // shrunk. With 5 stored and 3 drawn last time, the next draw can still reach 5. The maximum
    // keeps the upper end from falling below kMinCloseRange.
    const float top = std::max(kMinCloseRange, nearRadiusTemplate > 0 ? nearRadiusTemplate : near->Radius());
    const float r = engine::Random::Range(kMinCloseRange, top);
    closeUpRange = r;
    near->SetRadius(r);
}

void BaseEnemy::TrackAimPoint() { ActiveAim(static_cast<bool>(target)); }

// The aim pose lives on track 2, apart from movement and attacks, and is started only if it is not
// already there. Without a target the track is emptied once, and the unit is no longer ready to
// attack.
void BaseEnemy::ActiveAim(bool isActive) {
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    if (isActive) {
        if (anim && anim->CurrentAnimationName(2) != aim) anim->SetAnimation(2, aim, false);
        return;
    }
    if (anim && anim->GetCurrent(2) && !anim->GetCurrent(2)->IsEmptyAnimation()) anim->SetEmptyAnimation(2, 0);
    isReadyAttack = false;
    ResetAim();
}

void BaseEnemy::ResetAim() {
    engine::Transform* point = aimPoint.get();
    if (!point) return;
    // The parent is straightened first, because that moves the aim point; the bone driver then
    // goes to the point's final position.
    if (engine::Transform* parent = point->parent()) parent->SetLocalRotation(0);
    if (engine::BoneDriver* driver = aimBone.get()) driver->transform()->SetPosition(point->position());
}

void BaseEnemy::ReleaseAttack() {
    // The shot leaves on the animation event; a target that was dropped or
    // died during the animation gets nothing (and nothing reads its body).
    BaseUnit* t = LiveTarget();
    if (isDead || !t) return;
    if (soundAttack) PlaySound(soundAttack);
    ++releasedAttacks_;
    ReleaseAttackAt(t);
}

// Goes for the player half a second later without waiting for the far sensor. If the unit dies in
// the meantime, Die stops the coroutine and nothing is targeted.
void BaseEnemy::DelayTargetPlayer() {
    StartCoroutine(DelayAction(
        [this] {
            GameController* gc = Root();
            SetTarget(gc ? gc->Player() : nullptr);
            flagGetCloseToTarget = true;
            PlayAnimationMoveFast();
        },
        engine::WaitForSeconds{0.5f}));
}

// ---------------------------------------------------------------- damage and death

void BaseEnemy::TakeDamage(const AttackData& attackData) {
    if (isImmortal || isDead || !gameObject()->activeInHierarchy()) return;
    // A destroyed obstacle's blast still counts although its attacker is dead.
    if (attackData.IsAttackerDead() && !attackData.isObstacleBlast) return;
    // Works on a copy, because debuffs may change the damage and the caller's data must stay as it
    // was.
    AttackData own = attackData;
    if (own.isCritical) {
        const engine::Vector3 c = BodyCenterPoint()->position();
        EffectController::Instance()->SpawnTextCRIT({c.x, c.y + 1}, PoolingController::Instance()->groupText.get());
        EventDispatcher::Instance()->PostEvent(EventID::GetCriticalHit, this);
    }
    // Debuffs come before the hit: they can still change its damage, and the high-health test must
    // see the health from before it.
    ApplyDebuffs(own);
    ApplyHit(own.damage, &own);
}

// Damage without an attacker: no critical text, no debuffs, and the death notice carries no attack
// data.
void BaseEnemy::TakeDamage(float damage) {
    if (isImmortal || isDead || !gameObject()->activeInHierarchy()) return;
    ApplyHit(damage, nullptr);
}

// The common end of a hit. Zero or negative damage gives no flash and no text and leaves the
// health alone, but still refreshes the bar. With 50 health a hit of 60 leaves none, so Die runs
// first and UnitDie is posted after it; its listeners meet a unit already in its Die state.
void BaseEnemy::ApplyHit(float damage, const AttackData* attackData) {
    if (damage > 0) {
        EffectTakeDamage();
        if (attackData)
            ShowTextDamageTaken(*attackData);
        else
            ShowTextDamageTaken(damage);
        stats.AdjustStats(-damage, StatsType::Hp);
    }
    UpdateHealthBar(true);
    if (stats.hp <= 0 && !isDead) {
        Die();
        // One kill, one notice.
        if (postedDeaths_ == 0) {
            ++postedDeaths_;
            UnitDieData data(this, attackData ? std::optional<AttackData>(*attackData) : std::nullopt);
            EventDispatcher::Instance()->PostEvent(EventID::UnitDie, this, data);
        }
    }
}

void BaseEnemy::ApplyDebuffs(AttackData& attackData) {
    for (const DebuffData& debuff : attackData.debuffs) {
        switch (debuff.type) {
            case DebuffType::Reflect:
                if (isFinalBoss) {
                    attackData.damage = 0;
                } else {
                    const engine::Vector3 c = BodyCenterPoint()->position();
                    EffectController::Instance()->SpawnTextTMP({c.x, c.y}, engine::Color(0, 1, 1, 1), "REFLECT", 3,
                                                               PoolingController::Instance()->groupText.get());
                }
                break;
            case DebuffType::TakeMoreDamageWhenHighHP:
                // The bonus is a percentage and applies from half health up: 40 damage with a
                // debuff value of 25 becomes 50. Several such debuffs multiply.
                if (HpPercent() >= 0.5f) attackData.damage *= 1 + debuff.damage / 100;
                break;
            case DebuffType::Stun: GetStun(debuff.duration); break;
            default: break;
        }
    }
}

void BaseEnemy::GetStun(float duration) {
    // A unit already stunned is skipped, so a second stun does not lengthen the first. Bosses are
    // not stunned at all.
    if (isFinalBoss || isMiniBoss || isStun || !isEffectMeleeWeapon) return;
    isStun = true;
    if (engine::GameObject* stars = effectStun.get()) stars->SetActive(true);
    StopMoving();
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(0, idle, false);
    if (engine::Rigidbody2D* body = rigid.get()) {
        body->SetAngularDrag(0);
        body->SetVelocity({0, 0});
    }
    // The behaviour stays off until the delayed action below turns it back on and ends the stun.
    SetBehaviourActive(false);
    StartCoroutine(DelayAction(
        [this] {
            isStun = false;
            if (engine::Rigidbody2D* body = rigid.get()) body->SetAngularDrag(0.05f);
            SetBehaviourActive(true);
            if (engine::GameObject* stars = effectStun.get()) stars->SetActive(false);
        },
        engine::WaitForSeconds{duration}));
}

void BaseEnemy::EffectTakeDamage() {
    // A hit during a running flash starts no second tween, which would fight the first over the
    // colour. Only the flash is skipped, not the damage.
    if (isBlinkingEffect) return;
    isBlinkingEffect = true;
    engine::Tween::Float(this, 1, 0, 0.1f, [this](float v) { ColorSetter(v); }).OnComplete([this] {
        ChangeColorToDefault();
    });
}

void BaseEnemy::UpdateHealthBar(bool isAutoHide) {
    engine::SpriteRenderer* bar = healthBar.get();
    if (!bar) return;
    const float percent = HpPercent();
    engine::Vector3 s = bar->transform()->localScale();
    // Scales with the health left: a full width of 2 at 25 % health gives 0.5. An empty bar is
    // hidden below.
    s.x = healthBarSizeX * percent;
    bar->transform()->SetLocalScale(s);
    ActiveHealthBar(percent > 0);
    if (isAutoHide) HideHealthBarLater();
}

void BaseEnemy::HideHealthBarLater() {
    // Each hit starts the countdown over, so the bar stays up while hits keep coming. The flag
    // tells whether the stored handle is still running, so it must be cleared wherever the routine
    // ends or is stopped.
    if (hasHideBarRoutine_) StopCoroutine(hideBarRoutine_);
    hasHideBarRoutine_ = true;
    hideBarRoutine_ = StartCoroutine(DelayAction(
        [this] {
            hasHideBarRoutine_ = false;
            ActiveHealthBar(false);
        },
        engine::WaitForSeconds{kHealthBarHideDelay}));
}

void BaseEnemy::Die() {
    BaseUnit::Die();
    // Ends the pending sensor, stun, jump and health bar delays, so none of them acts on a dead
    // unit.
    StopAllCoroutines();
    hasHideBarRoutine_ = false;
    // Cleared before the switch, since StartDie plays the die animation. The other way round it
    // would be wiped, its end would not be reported and the unit would not be put away.
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->ClearTracks();
    SwitchState(EnemyState::Die);
}

void BaseEnemy::StartDie() {
    // With no target left, a late shoot event finds nothing to hit.
    target = nullptr;
    ResetAim();
    SetColliderLayers(false);
    ActiveSensor(false);
    PlayAnimationDie();
    if (dieAnimationNames.empty()) {
        // Nothing will complete: put the unit away on the next frame.
        Invoke("DeactiveWithoutDieAnimation", 0.0f, [this] { Deactive(); });
    }

    const engine::Vector3 c = BodyCenterPoint()->position();
    GameController* gc = Root();
    if (ItemDropController* drops = gc ? gc->itemDropController.get() : nullptr)
        drops->Spawn(GetItemDrop(), {c.x, c.y}, this);
    else
        DebugCustom::LogWarning("[Enemy] No item drop controller; nothing dropped");

    // From here on it concerns bosses only; an ordinary enemy is done once its items have dropped.
    if (!isMiniBoss && !isFinalBoss) return;
    // The fight is over: the in-battle controls go for the slow motion before
    // the result (the HUD of the scene, whoever asked for it before).
    if (UIController* ui = engine::World::Get().FindObjectOfType<UIController>()) ui->ActiveIngameUI(false);
    EffectController::Instance()->SpawnParticleEffect(EffectObjectName::ExplosionMultiple, transform()->position());
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx("sfx_explosive", 0);
    const bool campaign = IsCampaign();
    // What ends the boss fight: the campaign finishes its stage, other modes are told that the
    // boss died. The mode is read at the moment of death and carried along, as this may run later.
    auto finale = [campaign, this] {
        if (campaign) {
            if (GameController* root = Root()) root->PostFinishStage(0.5f);
        } else {
            EventDispatcher::Instance()->PostEvent(EventID::BossSurvivalDie, this);
        }
    };
    CameraFollow* cam = CameraFollow::Find();
    // Without a camera or its slow motion the ending runs at once, so the fight still gets its
    // result.
    if (SlowMotion* slow = cam ? cam->slowMotion.get() : nullptr)
        slow->Show(3.5f, finale);
    else
        finale();
    if (isFinalBoss) EventDispatcher::Instance()->PostEvent(EventID::FinalBossDie, this, id);
}

// Picks at most one listed item, going from the last to the first, and adds the bounty as coins
// besides. Each rate is taken as a share of what is left of 100. For rates 40 and 20, the last has
// 20 %; then 80 is left and 40 / 80 gives 50 %, which is 40 % overall. Once nothing is left, the
// next item with a rate above zero is certain.
std::vector<ItemDropData> BaseEnemy::GetItemDrop() {
    std::vector<ItemDropData> result;
    float budget = 100;
    for (auto it = itemDropList.rbegin(); it != itemDropList.rend(); ++it) {
        float chance = 0;
        if (it->dropRate > 0) chance = budget > 0 ? std::clamp(it->dropRate / budget, 0.0f, 1.0f) : 1.0f;
        const int roll = engine::Random::Range(1, 100);
        // The game's rule rounds half to even: a lone rate of 2.5 is a 2 % chance.
        if (engine::Mathf::RoundToInt(chance * 100) >= roll) {
            result.push_back(*it);
            break;
        }
        budget = std::clamp(budget - it->dropRate, 0.0f, 100.0f);
    }
    if (bounty > 0) result.emplace_back(ItemDropType::Coin, static_cast<float>(bounty), 100);
    return result;
}
