#pragma once
// The base of every hostile unit: spawn flags, pooled reuse, the five-state
// behaviour machine (idle, patrol between random points with wall and ledge
// probes, attack, die), capped impulse movement, facing, map skins, the
// three animation tracks (0 body, 1 upper-body actions, 2 aim), the fade-in,
// the two sensors and the attack decisions, damage with its debuffs, death,
// the drop roll and the kill events. A kind tells only its differences.
#include <string>
#include <vector>

#include "battle/BaseUnit.h"
#include "data/MapData.h"
#include "enemies/EnemyState.h"
#include "enemies/FarSensor.h"
#include "enemies/NearSensor.h"
#include "engine/anim/BoneDriver.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Random.h"
#include "engine/core/TemplateRef.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"

class BaseEnemy : public BaseUnit {
public:
    static constexpr float kFadeInTime = 2.5f;
    static constexpr float kHealthBarHideDelay = 2.0f;
    static constexpr float kSensorReshowDelay = 0.5f;
    static constexpr float kReadyToAttackDelay = 0.5f;
    static constexpr float kChaseDistance = 5.0f;
    static constexpr float kProbeLength = 0.15f;
    static constexpr float kMinCloseRange = 1.5f;
    static constexpr float kFallOutDepth = 3.0f;
    // How far below the ground probe a floor still counts as a step down.
    static constexpr float kPitDepth = 3.0f;

    // ---- template settings ----
    engine::Vector2 moveForce{1, 0};
    engine::Vector2 jumpForce{0, 5};
    engine::Ref<engine::Transform> groupTransformPoints;
    engine::Ref<engine::Transform> frontCheckPoint, groundCheckPoint;
    engine::Vector2 basePosition;
    engine::Ref<FarSensor> farSensor;
    engine::Ref<NearSensor> nearSensor;
    engine::Ref<engine::Collider2D> bodyCollider, footCollider;
    engine::AudioClipPtr soundAttack;
    engine::LayerMask layerMaskCheckJump, layerMaskCheckObstacle;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    engine::Ref<engine::BoneDriver> aimBone;
    std::string gunBone, knifeBone, firePointBone;
    std::string idle = "idle", move = "move", moveFast, shoot = "shoot", throwGrenade, meleeAttack, aim = "aim";
    std::vector<std::string> dieAnimationNames;
    std::string eventMeleeAttack, eventThrowGrenade, eventShoot = "shoot";
    std::string defaultSkin = "default", skinMap1, skinMap2, skinMap3;
    engine::Ref<engine::GameObject> effectStun;
    float minTimeMove = 1, maxTimeMove = 2;
    // The template this unit is made from: GetFromPool makes a new copy of
    // it when the kind's pool is empty.
    engine::TemplateRef prefab;
    // The near radius each activation draws the close range under (the
    // template's own radius, kept here so reuse never narrows it).
    float nearRadiusTemplate = 0;

    // ---- spawn flags and placement ----
    bool canMove = true;
    bool canJump = false;
    bool isMainUnit = false;
    bool isRunPassArea = false;
    bool isMiniBoss = false, isFinalBoss = false;
    bool isEffectMeleeWeapon = true;
    bool isInvisibleWhenActive = false;
    int bounty = 0;
    int zoneId = 0, packId = 0;

    // ---- run-time state ----
    EnemyState state = EnemyState::None;
    engine::Ref<BaseUnit> target;
    bool isNotAllowMoveForward = false;
    bool isRunning = false;
    bool isReadyAttack = false, isAllowAttackTarget = false;
    bool flagGetCloseToTarget = false;
    bool flagMove = true;
    bool flagJumpPassObstacle = false;
    float timeChangePatrolPoint = 3;
    float closeUpRange = 2;
    double lastTimeAttack = -1e9;  // game time of the last attack; none yet
    float timeCountPatrol = 0;
    engine::Vector3 destinationMove;
    std::vector<engine::Ref<BaseUnit>> nearbyVictims;
    bool isBlinkingEffect = false;

    template <class T>
    static void DeclareFields(engine::Fields<T>& f) {
        BaseUnit::DeclareFields(f);
        f.Add("moveForce", &BaseEnemy::moveForce)
            .Add("jumpForce", &BaseEnemy::jumpForce)
            .Add("groupTransformPoints", &BaseEnemy::groupTransformPoints)
            .Add("frontCheckPoint", &BaseEnemy::frontCheckPoint)
            .Add("groundCheckPoint", &BaseEnemy::groundCheckPoint)
            .Add("basePosition", &BaseEnemy::basePosition)
            .Add("farSensor", &BaseEnemy::farSensor)
            .Add("nearSensor", &BaseEnemy::nearSensor)
            .Add("bodyCollider", &BaseEnemy::bodyCollider)
            .Add("footCollider", &BaseEnemy::footCollider)
            .Add("soundAttack", &BaseEnemy::soundAttack)
            .Add("layerMaskCheckJump", &BaseEnemy::layerMaskCheckJump)
            .Add("layerMaskCheckObstacle", &BaseEnemy::layerMaskCheckObstacle)
            .Add("skeletonAnimation", &BaseEnemy::skeletonAnimation)
            .Add("aimBone", &BaseEnemy::aimBone)
            .Add("gunBone", &BaseEnemy::gunBone)
            .Add("knifeBone", &BaseEnemy::knifeBone)
            .Add("firePointBone", &BaseEnemy::firePointBone)
            .Add("idle", &BaseEnemy::idle)
            .Add("move", &BaseEnemy::move)
            .Add("moveFast", &BaseEnemy::moveFast)
            .Add("shoot", &BaseEnemy::shoot)
            .Add("throwGrenade", &BaseEnemy::throwGrenade)
            .Add("meleeAttack", &BaseEnemy::meleeAttack)
            .Add("aim", &BaseEnemy::aim)
            .Add("dieAnimationNames", &BaseEnemy::dieAnimationNames)
            .Add("eventMeleeAttack", &BaseEnemy::eventMeleeAttack)
            .Add("eventThrowGrenade", &BaseEnemy::eventThrowGrenade)
            .Add("eventShoot", &BaseEnemy::eventShoot)
            .Add("defaultSkin", &BaseEnemy::defaultSkin)
            .Add("skinMap1", &BaseEnemy::skinMap1)
            .Add("skinMap2", &BaseEnemy::skinMap2)
            .Add("skinMap3", &BaseEnemy::skinMap3)
            .Add("effectStun", &BaseEnemy::effectStun)
            .Add("minTimeMove", &BaseEnemy::minTimeMove)
            .Add("maxTimeMove", &BaseEnemy::maxTimeMove)
            .Add("prefab", &BaseEnemy::prefab);
    }
    const char* TypeName() const override { return "BaseEnemy"; }

    // ---- BaseUnit's operations ----
    bool IsFacingRight() const override;
    void Awake() override;
    void EffectTakeDamage() override;
    void Idle() override;
    void Move() override;
    void UpdateDirection() override;
    void Attack() override {}
    void Die() override;
    void ApplyDebuffs(AttackData& attackData) override;
    void HandleAnimationEvent(engine::TrackEntry* entry, const engine::SkeletonEvent& e) override;
    void HandleAnimationCompleted(engine::TrackEntry* entry) override;
    void TakeDamage(const AttackData& attackData) override;
    void TakeDamage(float damage) override;
    void Renew() override;
    void Active(int id, int level, engine::Vector2 position) override;
    void Deactive() override;
    void UpdateHealthBar(bool isAutoHide) override;
    void SetTarget(BaseUnit* unit) override;
    bool IsOutOfScreen() const override;
    void GetStun(float duration) override;
    bool IsMiniBoss() const override { return isMiniBoss; }
    bool IsFinalBoss() const override { return isFinalBoss; }
    bool IsEffectMeleeWeapon() const override { return isEffectMeleeWeapon; }

    // ---- the enemy's own operations ----
    void Start() override;
    virtual void StartIdle();
    virtual void StartPatrol();
    virtual void StartAttack();
    virtual void StartDie();
    // A unit of the campaign map's enemy file (campaign only).
    virtual void Active(const EnemySpawnData& spawnData);
    virtual void InitSkin();
    virtual void InitWeapon() {}
    virtual void InitSortingLayerSkeleton() {}
    // The shot, strike or throw of the animation event. The base plays the
    // attack sound; kinds release their projectile in ReleaseAttackAt.
    virtual void ReleaseAttack();
    virtual void Patrol();
    virtual void CheckAllowAttackTarget();
    virtual void CheckAllowMoveForwardToTarget();
    virtual void CheckAllowMovePatrol();
    // No floor under the ground probe as deep as kPitDepth.
    bool IsPitAhead() const;
    // Standing on something (not in the air): only then can it brake.
    bool IsOnFloor() const;
    virtual bool IsTargetInCloseRange() const;
    virtual void CancelCombat();
    virtual void StartChasingTarget();
    virtual void GetCloseToTarget();
    virtual void ReadyToAttack() { isReadyAttack = true; }
    virtual void SetColliderLayers(bool isActive);
    virtual void SetCloseRange();
    virtual void InitPatrolPoint();
    virtual void SetDestinationPatrol(bool isMoveForward);
    virtual std::vector<ItemDropData> GetItemDrop();
    virtual void FadeIn();
    virtual void FadeInDone() {}
    virtual void ResetAim();
    // An instance of the kind from its pool, else a new copy of this
    // template. The base and the bosses have no pool: nullptr (logged).
    virtual BaseEnemy* GetFromPool();
    virtual void ActiveSensor(bool isActive);
    virtual void OnUnitGetInFarSensor(BaseUnit* unit);
    virtual void OnUnitGetOutFarSensor(BaseUnit* unit);
    virtual void OnUnitGetInNearSensor(BaseUnit* unit);
    virtual void OnUnitGetOutNearSensor(BaseUnit* unit);
    virtual void PlayAnimationShoot(int trackIndex);
    virtual void PlayAnimationMeleeAttack();
    virtual void PlayAnimationThrow();
    virtual void PlayAnimationDie();
    virtual void PlayAnimationIdle();
    virtual void PlayAnimationMove();
    virtual void PlayAnimationMoveFast();
    virtual void TrackAimPoint();
    virtual void ActiveAim(bool isActive);
    virtual void UpdateTransformPoints();

    void SwitchState(EnemyState newState);
    void GetRandomPatrolPoint() { SetDestinationPatrol(engine::Random::Range(0, 1) == 1); }
    void SetDestinationMove(engine::Vector2 destination) { destinationMove = {destination.x, destination.y, 0}; }
    void DelayTargetPlayer();
    void AlphaSetter(float alpha);
    void ColorSetter(float greenBlue);
    void ChangeColorToDefault();

    // The draw of die animations is uniform; the list must not be empty.
    bool HasDieAnimation() const { return !dieAnimationNames.empty(); }
    // The target still worth shooting at (held, alive, in play).
    BaseUnit* LiveTarget() const;
    // Attacks released on animation events (tests and diagnostics).
    int releasedAttacks() const { return releasedAttacks_; }
    // UnitDie posts of this life (0 or 1).
    int postedDeaths() const { return postedDeaths_; }
    // A copy built ahead and never woken goes into its kind's pool.
    void StoreUnused() { StoreInPool(); }

protected:
    void UnitUpdate() override;
    // A unit that fell out of the world (below the camera's lowest point by
    // kFallOutDepth, into a pit) dies there, so its zone can still be cleared.
    void UnitLateUpdate() override;
    // The kind's projectile for one released attack at a live target.
    virtual void ReleaseAttackAt(BaseUnit* victim) {}
    // Put away: the kind stores itself in its pool here.
    virtual void StoreInPool() {}
    // A new copy of `prefab` as a unit of type T; nullptr (logged) when the
    // template is missing or of another kind.
    template <class T>
    T* MakeFromPrefab() const {
        engine::GameObject* go = prefab.Instantiate();
        if (!go) return nullptr;
        T* unit = go->GetComponent<T>();
        if (!unit) {
            LogWrongKind();
            engine::GameObject::Destroy(go);
        }
        return unit;
    }
    void LogWrongKind() const;
    // Hurts by `damage` (after the debuffs), and dies at 0 with one UnitDie.
    void ApplyHit(float damage, const AttackData* attackData);
    void HideHealthBarLater();
    bool Linecast(engine::Vector2 from, engine::Vector2 to, uint32_t mask) const;
    void ReshowSensorLater(bool far);
    engine::Coroutine ReshowFarSensor();
    engine::Coroutine ReshowNearSensor();

private:
    void EnsureSkeletonListeners();
    bool listenersAdded_ = false;
    bool fadePartsGathered_ = false;
    // Children of the unit itself, alive as long as it is.
    std::vector<engine::SkeletonAnimation*> fadeSkeletons_;
    std::vector<engine::SpriteRenderer*> fadeSprites_;
    int releasedAttacks_ = 0;
    int postedDeaths_ = 0;
    // Game-time delays of this life, cancelled by Die and Deactive.
    engine::CoroutineId hideBarRoutine_{};
    bool hasHideBarRoutine_ = false;
};
