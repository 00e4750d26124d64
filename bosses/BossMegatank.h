#pragma once
// The tank boss: drives to its base point, then cycles a ballistic rocket, a
// plasma burst and a charge across the arena. A rocket that hits (or lands
// while the hero stands close) leads to the plasma; a far miss to the charge,
// which below half health repeats up to three times. From half health down
// it uses its rage values.
#include <string>

#include "bosses/BossMegatankColliderWheel.h"
#include "enemies/BaseEnemy.h"
#include "engine/core/TemplateRef.h"
#include "weapons/BaseMuzzle.h"

class BossMegatank : public BaseEnemy {
public:
    static constexpr float kEntranceTime = 3;
    static constexpr float kGoreTime = 1;
    static constexpr float kCloseRange = 2;

    engine::TemplateRef bulletPlasmaPrefab{"Bullet/BulletPlasma"};
    engine::TemplateRef rocketPrefab{"Bullet/RocketBossMegatank"};
    engine::Ref<BossMegatankColliderWheel> colWheel;
    engine::Ref<BaseMuzzle> muzzlePlasma, dustMuzzle;
    engine::Ref<engine::Transform> aimPlasma, firePointPlasma, firePointCannon;
    engine::Vector2 cannonFireDirection{0.5f, 0.85f};
    std::string cannonShoot = "cannonShoot", gunShoot = "gunShoot", preGore = "preGore", gore1 = "gore1",
                gore2 = "gore2";
    engine::AudioClipPtr soundPregore, soundGore, soundPlasma, soundCannon;

    bool isMovingToBase = true;
    bool flagCannon = true;
    bool flagPlasma = false;
    engine::Vector2 destinationGore;
    float countGunPlasma = 0;
    int countGoreTime = 0;

    static void DeclareFields(engine::Fields<BossMegatank>& f) {
        BaseEnemy::DeclareFields(f);
        f.Add("bulletPlasmaPrefab", &BossMegatank::bulletPlasmaPrefab)
            .Add("rocketPrefab", &BossMegatank::rocketPrefab)
            .Add("colWheel", &BossMegatank::colWheel)
            .Add("muzzlePlasma", &BossMegatank::muzzlePlasma)
            .Add("dustMuzzle", &BossMegatank::dustMuzzle)
            .Add("aimPlasma", &BossMegatank::aimPlasma)
            .Add("firePointPlasma", &BossMegatank::firePointPlasma)
            .Add("firePointCannon", &BossMegatank::firePointCannon)
            .Add("cannonFireDirection", &BossMegatank::cannonFireDirection)
            .Add("cannonShoot", &BossMegatank::cannonShoot)
            .Add("gunShoot", &BossMegatank::gunShoot)
            .Add("preGore", &BossMegatank::preGore)
            .Add("gore1", &BossMegatank::gore1)
            .Add("gore2", &BossMegatank::gore2)
            .Add("soundPregore", &BossMegatank::soundPregore)
            .Add("soundGore", &BossMegatank::soundGore)
            .Add("soundPlasma", &BossMegatank::soundPlasma)
            .Add("soundCannon", &BossMegatank::soundCannon);
    }
    const char* TypeName() const override { return "BossMegatank"; }

    void Awake() override;
    void LoadScriptableObject() override;
    void UpdateDirection() override;
    void Attack() override;
    void HandleAnimationEvent(engine::TrackEntry*, const engine::SkeletonEvent&) override {}
    void HandleAnimationCompleted(engine::TrackEntry* entry) override;
    void Renew() override;
    void UpdateHealthBar(bool isAutoHide) override;

    void ActiveCannon();
    void ActivePlasma();
    void ActiveGore();
    void OnRocketHitPlayer();
    void OnRocketMissPlayer();
    // Steps a scene may call (the boss's own code does not).
    void PrepareAttack();
    void TriggerAnimationPreGore();
    void OnCannonHitPlayer();

    bool IsRage() const { return HpPercent() <= 0.5f; }
    float PlasmaDamage() const;
    float PlasmaSpeed() const;
    float PlasmaInterval() const;
    float RocketDamage() const;
    float GoreDamage() const;
    float PlasmaDuration() const;

    // What the tank has fired (tests and diagnostics).
    int plasmaShots() const { return plasmaShots_; }
    int rockets() const { return rockets_; }
    int gores() const { return gores_; }

protected:
    void UnitUpdate() override;

private:
    void Entrance();
    void FaceTarget();
    void ShootPlasma();
    void ShootRocket();
    void StartGore();
    void EndGore();
    void Rearm(bool cannon, bool plasma);
    int plasmaShots_ = 0, rockets_ = 0, gores_ = 0;
};
