#pragma once
// The venom boss: hovers in place and alternates a poison laser that sweeps
// the ground between two arena points (there and back below half health),
// leaving poison puddles where it meets the ground, and volleys of poison
// shots at the hero. It fades in, can be hit on its head one second after
// it starts, and when it dies it drops to the ground and explodes.
#include <string>
#include <vector>

#include "bosses/LaserBossVenom.h"
#include "enemies/BaseEnemy.h"
#include "engine/core/TemplateRef.h"

class BossVenom : public BaseEnemy {
public:
    static constexpr float kChangeActionDelay = 0.3f;
    static constexpr float kLaserHold = 0.5f;
    static constexpr float kSweepTime = 1.5f;
    static constexpr float kAimSpeed = 10;
    static constexpr float kFallDepth = 30;
    static constexpr float kRestHeight = 0.8f;

    engine::TemplateRef bulletPrefab{"Bullet/BulletPoisonBossVenom"};
    engine::TemplateRef poisonTrapPrefab{"Battle/Poison Trap"};
    engine::Ref<engine::Collider2D> head;
    engine::Ref<LaserBossVenom> laser;
    std::string idleToLaser = "idleToLaser", idleToShoot = "idleToShoot", shootToIdle = "shootToIdle",
                shootLaser = "shootLaser", shootPoison = "shootPoison";
    std::string eventShootLaser = "shootLaser", eventShootPoison1 = "poison1", eventShootPoison2 = "poison2",
                eventShootPoison3 = "poison3";
    engine::AudioClipPtr soundChangeState1, soundChangeState2, soundShootPoison, soundLaser;
    std::vector<engine::Ref<engine::Transform>> poisonFirePoints;  // three: one per shot of a volley

    bool flagLaser = false, flagPoison = false;
    bool isScanningLaser = false, isPingPongLaser = false;
    engine::Vector2 defaultAimPointPosition;
    float timerScanLaser = 0;
    float delayShoot = 0.3f;
    engine::Ref<engine::Transform> pingPointLaser, pongPointLaser;
    engine::Ref<engine::Transform> FurthestLaserPoint, NearestLaserPoint;

    static void DeclareFields(engine::Fields<BossVenom>& f) {
        BaseEnemy::DeclareFields(f);
        f.Add("bulletPrefab", &BossVenom::bulletPrefab)
            .Add("poisonTrapPrefab", &BossVenom::poisonTrapPrefab)
            .Add("head", &BossVenom::head)
            .Add("laser", &BossVenom::laser)
            .Add("idleToLaser", &BossVenom::idleToLaser)
            .Add("idleToShoot", &BossVenom::idleToShoot)
            .Add("shootToIdle", &BossVenom::shootToIdle)
            .Add("shootLaser", &BossVenom::shootLaser)
            .Add("shootPoison", &BossVenom::shootPoison)
            .Add("eventShootLaser", &BossVenom::eventShootLaser)
            .Add("eventShootPoison1", &BossVenom::eventShootPoison1)
            .Add("eventShootPoison2", &BossVenom::eventShootPoison2)
            .Add("eventShootPoison3", &BossVenom::eventShootPoison3)
            .Add("soundChangeState1", &BossVenom::soundChangeState1)
            .Add("soundChangeState2", &BossVenom::soundChangeState2)
            .Add("soundShootPoison", &BossVenom::soundShootPoison)
            .Add("soundLaser", &BossVenom::soundLaser)
            .Add("poisonFirePoints", &BossVenom::poisonFirePoints);
    }
    const char* TypeName() const override { return "BossVenom"; }

    void Awake() override;
    void Start() override;
    void LoadScriptableObject() override;
    void Attack() override;
    void HandleAnimationEvent(engine::TrackEntry* entry, const engine::SkeletonEvent& e) override;
    void HandleAnimationCompleted(engine::TrackEntry* entry) override;
    void Renew() override;
    void UpdateHealthBar(bool isAutoHide) override;
    void StartDie() override;
    void ResetAim() override;
    void UpdateDirection() override {}

    void AppearDone();
    void ActiveLaser();
    void StopLaser();
    void ActiveShootPoison();
    void SpawnPoisonTrap(float x, float y);
    void ShowLaser(bool show);

    bool IsRage() const { return HpPercent() <= 0.5f; }
    float PoisonDamage() const;
    float PoisonSpeed() const;
    int VolleyCount() const;
    float LaserDamage() const;

    // What the boss has done (tests and diagnostics).
    int poisonShots() const { return poisonShots_; }
    int volleys() const { return volleys_; }
    int sweeps() const { return sweeps_; }
    int puddles() const { return puddles_; }

protected:
    void UnitUpdate() override;

private:
    void Fall();
    void SweepStep();
    void AimAtTarget();
    void ShootPoisonFrom(size_t index);
    engine::Coroutine Volleys();
    bool exploded_ = false;
    int poisonShots_ = 0, volleys_ = 0, sweeps_ = 0, puddles_ = 0;
};
