#pragma once
// A player gun: its per-level stats, ammunition, muzzle flash, shot and
// release sounds and the firing pipeline. Kinds give their stat path and
// turn a trigger into projectiles in ReleaseBullet.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "battle/PoolingController.h"
#include "data/SO_GunStats.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "weapons/BaseMuzzle.h"
#include "weapons/BaseWeapon.h"
#include "weapons/GunType.h"

class BaseGun : public BaseWeapon {
public:
    engine::Ref<engine::AudioSource> audioSource;
    std::shared_ptr<const SO_GunStats> baseStats;
    GunType gunType = GunType::Rifle;
    engine::TemplateRef bulletPrefab;
    engine::TemplateRef muzzlePrefab;
    engine::Ref<engine::Transform> firePoint;
    engine::Ref<engine::Transform> muzzlePoint;
    engine::Ref<engine::ParticleSystem> bulletTrash;
    float bulletSpeed = 0;
    int bulletPerShoot = 0;
    bool isInfinityAmmo = true;
    bool hasCartouche = true;
    int numberCrossBullet = 3;
    engine::Ref<BaseMuzzle> muzzle;
    engine::AudioClipPtr soundCartouche;
    bool isInitialized = false;
    int ammo = 0;

    template <class T>
    static void DeclareFields(engine::Fields<T>& f) {
        BaseWeapon::DeclareFields(f);
        f.Add("audioSource", &BaseGun::audioSource)
            .Add("gunType", &BaseGun::gunType)
            .Add("bulletPrefab", &BaseGun::bulletPrefab)
            .Add("muzzlePrefab", &BaseGun::muzzlePrefab)
            .Add("firePoint", &BaseGun::firePoint)
            .Add("muzzlePoint", &BaseGun::muzzlePoint)
            .Add("bulletTrash", &BaseGun::bulletTrash)
            .Add("numberCrossBullet", &BaseGun::numberCrossBullet);
    }
    const char* TypeName() const override { return "BaseGun"; }

    void Init(int level) override;
    void LoadScriptableObject() override {}
    // Shells, ReleaseBullet, shot sound: every trigger, also an empty one.
    void Attack(const AttackData& attackData) override;
    // One clip of attackSounds on the gun's own audio source.
    void PlaySoundAttack() override;

    void Awake() override { OnCreate(); }
    // The creation hook: takes the release sound and listens to the fire
    // button (the hold-to-fire guns replace it).
    virtual void OnCreate();
    virtual void PlaySoundCartouche();
    virtual void ActiveMuzzle();
    // Unlimited: nothing. Empty: 0 and OutOfAmmo. Else ammo - amount, floored
    // at 0, and the HUD label refreshed.
    virtual void ConsumeAmmo(int amount);
    virtual void ReleaseBullet(const AttackData& attackData);
    virtual void ReleaseCrossBullets(const AttackData& attackData, engine::Transform* crossAimPoint,
                                     bool isFacingRight);

    // The stats of the asset kind the gun loaded, or null.
    template <class S>
    const S* StatsAs() const {
        return dynamic_cast<const S*>(baseStats.get());
    }
    // Resource path of this gun's asset at a level.
    std::string StatsPath(int atLevel) const;

protected:
    // The kind's asset path with "{0}" for the level.
    virtual const char* StatsPathFormat() const { return ""; }
    void LoadStatsAsset();
    // Spends `amount`; false when the gun is limited and was empty before.
    bool Spend(int amount);
    // Most bullets stocked per gun kind, and the longest flight counted.
    static constexpr float kStockFlightSeconds = 1.5f;
    static constexpr size_t kStockMax = 24;
    // Stocks the gun's pool (Init calls it): kinds name their bullets' pool.
    virtual void StockProjectiles() {}
    // Fills `pool` asleep with as many bullets as the gun can have in flight
    // (rate x shot size x flight, plus one cross volley), so the battle's
    // shots take stocked bullets instead of building them mid-fight.
    template <class B>
    void StockBullets(ObjectPooling<B> PoolingController::*pool);
    // A projectile of kind B from its pool, or a new one from bulletPrefab.
    template <class B>
    B* TakeProjectile(ObjectPooling<B> PoolingController::*pool) {
        if (B* b = (PoolingController::Instance()->*pool).New()) return b;
        engine::GameObject* go = bulletPrefab.Instantiate();
        return go ? go->GetComponent<B>() : nullptr;
    }
    // One bullet from the fire point, jittered along its up axis when asked.
    template <class B>
    B* FireStraight(ObjectPooling<B> PoolingController::*pool, const AttackData& attackData, bool jitter);
    // The cross volley: n bullets from the cross point at 90 / (n + 1) steps.
    template <class B>
    void FireCross(ObjectPooling<B> PoolingController::*pool, const AttackData& attackData,
                   engine::Transform* crossAimPoint);
    void Jitter(engine::Transform* bullet) const;
    static void TurnBy(engine::Transform* t, float degrees);
};

template <class B>
void BaseGun::StockBullets(ObjectPooling<B> PoolingController::*pool) {
    if (!PoolingController::Exists() || !PoolingController::Instance()->IsInitialised()) return;
    const float perShot = static_cast<float>(std::max(1, bulletPerShoot));
    const float inFlight = std::max(0.0f, attackTimePerSecond) * perShot * kStockFlightSeconds;
    const size_t want = std::min(
        kStockMax, static_cast<size_t>(std::ceil(inFlight)) + static_cast<size_t>(std::max(0, numberCrossBullet)));
    PoolingController* pc = PoolingController::Instance();
    pc->Prewarm(pc->*pool, bulletPrefab, want, nullptr, true);
}

template <class B>
B* BaseGun::FireStraight(ObjectPooling<B> PoolingController::*pool, const AttackData& attackData, bool jitter) {
    B* bullet = TakeProjectile(pool);
    if (bullet) {
        bullet->Active(&attackData, firePoint.get(), bulletSpeed, nullptr);
        if (jitter) Jitter(bullet->transform());
    }
    ActiveMuzzle();
    return bullet;
}

template <class B>
void BaseGun::FireCross(ObjectPooling<B> PoolingController::*pool, const AttackData& attackData,
                        engine::Transform* crossAimPoint) {
    const int n = numberCrossBullet;
    for (int i = 0; i < n; ++i) {
        B* bullet = TakeProjectile(pool);
        if (bullet) {
            bullet->Active(&attackData, crossAimPoint, bulletSpeed, PoolingController::Instance()->groupBullet.get());
            TurnBy(bullet->transform(), 90.0f / static_cast<float>(n + 1) * static_cast<float>(i));
        }
        ActiveMuzzle();
    }
}
