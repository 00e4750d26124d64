#pragma once
// An enemy's gun: rides a bone of its owner's skeleton and fires one
// projectile per Attack. It knows its owner only as a unit with a skeleton
// (the enemy floor sits above the weapons), so the owner passes in what the
// gun reads: the skeleton and bone to ride, and the unit to shoot at.
#include <string>
#include <vector>

#include "battle/BaseBullet.h"
#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

class BaseUnit;

class BaseGunEnemy : public engine::Component {
public:
    static constexpr float kMuzzleTime = 0.1f;

    engine::Ref<engine::SpriteRenderer> spr;
    engine::Ref<engine::Transform> firePoint;
    engine::Ref<engine::Transform> muzzlePoint;
    engine::TemplateRef bulletPrefab;
    engine::TemplateRef muzzlePrefab;
    engine::Ref<engine::GameObject> muzzle;  // made at the first shot
    engine::Ref<engine::BoneFollower> bone;

    template <class T>
    static void DeclareFields(engine::Fields<T>& f) {
        f.Add("spr", &BaseGunEnemy::spr)
            .Add("firePoint", &BaseGunEnemy::firePoint)
            .Add("muzzlePoint", &BaseGunEnemy::muzzlePoint)
            .Add("bulletPrefab", &BaseGunEnemy::bulletPrefab)
            .Add("muzzlePrefab", &BaseGunEnemy::muzzlePrefab);
    }
    const char* TypeName() const override { return "BaseGunEnemy"; }

    void Awake() override;
    // Follows the bone's position, rotation, depth and the skeleton's flip
    // (not its scale) and shows the gun.
    void Active(engine::SkeletonAnimation* skeleton, const std::string& gunBone);
    // One shot by `attacker` (its current record, its asset's bullet speed);
    // `target` is what a homing round steers to.
    virtual void Attack(BaseUnit* attacker, BaseUnit* target);

    // Shots fired (tests, diagnostics).
    int shotCount() const { return shots_; }

protected:
    // The flash: made once at the muzzle point, shown for 0.1 s each shot.
    void ShowMuzzle();
    // A projectile of the gun's kind from its store, else a new one from the
    // template; nullptr (logged) when the template is missing or no bullet.
    virtual BaseBullet* TakeBullet();
    // Takes a bullet and launches it with the attacker's record and speed.
    BaseBullet* Launch(BaseUnit* attacker);

private:
    // Until the player-side bullet kinds and their pools are in the battle,
    // each gun keeps the plain bullets it made and reuses the ones put away.
    std::vector<engine::Ref<BaseBullet>> made_;
    int shots_ = 0;
};
