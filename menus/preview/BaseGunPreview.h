#pragma once
// A gun of the weapon preview: it only looks like the battle's gun and reads
// the same stat asset (its rate and bullet speed); its shots hurt nobody.
// Kinds release their own projectiles; the base plays the cases and nothing
// else.
#include <memory>
#include <string>

#include "data/SO_GunStats.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "weapons/BaseMuzzle.h"

class BaseBulletPreview;

class BaseGunPreview : public engine::Component {
public:
    int id = 0;
    std::string statsPath;  // resource path of the gun's stat asset
    std::shared_ptr<const SO_GunStats> baseStats;
    engine::TemplateRef bulletPrefab;
    engine::TemplateRef muzzlePrefab;
    engine::Ref<engine::Transform> firePoint, muzzlePoint;
    engine::Ref<engine::ParticleSystem> bulletTrash;  // ejected cases; may be none
    engine::AudioClipPtr soundAttack;
    engine::Ref<BaseMuzzle> muzzle;

    template <class T>
    static void DeclareFields(engine::Fields<T>& f) {
        f.Add("id", &BaseGunPreview::id)
            .Add("stats", &BaseGunPreview::statsPath)
            .Add("bulletPrefab", &BaseGunPreview::bulletPrefab)
            .Add("muzzlePrefab", &BaseGunPreview::muzzlePrefab)
            .Add("firePoint", &BaseGunPreview::firePoint)
            .Add("muzzlePoint", &BaseGunPreview::muzzlePoint)
            .Add("bulletTrash", &BaseGunPreview::bulletTrash)
            .Add("soundAttack", &BaseGunPreview::soundAttack);
    }
    const char* TypeName() const override { return "BaseGunPreview"; }

    void Awake() override;

    virtual void Fire();
    virtual void ActiveMuzzle();
    virtual void ReleaseBullet() {}
    // The shot's sound at 0 dB; the stage itself stays silent.
    virtual void PlaySoundAttack();

    // A bullet of this gun's kind from its pool, else made from
    // `bulletPrefab`; not yet sent. nullptr without a template or fire point.
    BaseBulletPreview* TakeBullet();
    // The standard shot: a bullet sent from the fire point at the gun's
    // bullet speed.
    BaseBulletPreview* Shoot();

    // Shots per second from the stat asset; 0 when it is missing.
    float AttackTimePerSecond() const { return baseStats ? baseStats->AttackTimePerSecond() : 0.0f; }
};
