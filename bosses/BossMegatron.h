/*
 * Declares the mech boss as a BaseEnemy with its tuning values, template fields and attack flags.
 * Its body parts are separate components that refer back to it: BossMegatronWeapon reads
 * IsSmashing and asks for SmashDamage, BossMegatronColliderGround asks for JumpDamage, and
 * BossMegatronFoot passes hits to TakeDamage and reads the health share from HpPercent. Each of
 * them looks the boss up on the root object of its own hierarchy, so this component has to sit on
 * that root.
 */
#pragma once
// The mech boss: drops into the arena, waits in the campaign until the
// player has read its info panel, then runs a random cycle of one or two
// gun shots, one or two ground smashes after walking up to the hero, and a
// jump that leaves the screen and lands near the hero. Its skin shows the
// damage below half and below a quarter of its health. Its foot is a unit
// of its own that passes on 80 % of a hit.
#include <string>

#include "bosses/BossMegatronColliderGround.h"
#include "bosses/BossMegatronWeapon.h"
#include "enemies/BaseEnemy.h"
#include "engine/core/TemplateRef.h"
#include "engine/render/ParticleSystem.h"
#include "weapons/BaseMuzzle.h"

class BossMegatron : public BaseEnemy {
public:
    static constexpr float kSmashRange = 3.5f;
    static constexpr float kDropDelay = 0.5f;
    static constexpr float kDropTime = 0.4f;
    static constexpr float kFlyHeight = 8;
    static constexpr float kFlyTime = 2;
    static constexpr float kLandingDelay = 0.85f;
    static constexpr float kLandingSpread = 2;
    static constexpr float kEdgeMargin = 2;

    engine::Ref<engine::Collider2D> head, foot;
    // Show on this and on the weapon switches the whole game object, so neither may share an
    // object with parts that must stay active.
    engine::Ref<BossMegatronColliderGround> colliderCheckGround;
    engine::Ref<BossMegatronWeapon> weapon;
    engine::TemplateRef bulletPrefab{"Bullet/BulletBossMegatron"};
    engine::Ref<BaseMuzzle> muzzle;
    engine::Ref<engine::ParticleSystem> dustMove;
    engine::Ref<engine::GameObject> effectWarningPoint, effectTrailFire;
    std::string idleToShoot = "idleToShoot", jumpToIdle = "jumpToIdle", jumpAttack = "jumpAttack", landing = "landing";
    std::string skin25 = "skin25", skin50 = "skin50";
    std::string eventFootStep = "footStep", eventActiveTrail = "activeTrail", eventFly = "fly";
    engine::AudioClipPtr soundAppear, soundMove, soundShoot, soundPreSmash, soundSmash, soundJump, soundGrounded;

    bool flagMovingEntrance = true;
    bool flagSmash = false, flagShoot = false, flagJump = false;
    int countShoot = 0, totalBulletShoot = 0, countSmash = 0, totalSmash = 0;
    // BossMegatronWeapon drops contacts while this is false, so showing the smash hit box is not
    // enough to hurt the hero: the flag has to be true at the moment of contact.
    bool IsSmashing = false;

    // Binds each setting's name to its member. The names are plain strings, so renaming a member
    // leaves its bound name as it was. The run-time flags and counters are not bound and start
    // from their initialisers.
    static void DeclareFields(engine::Fields<BossMegatron>& f) {
        // Adds the inherited settings to the same set; without this call they would be missing for
        // the mech.
        BaseEnemy::DeclareFields(f);
        f.Add("head", &BossMegatron::head)
            .Add("foot", &BossMegatron::foot)
            .Add("colliderCheckGround", &BossMegatron::colliderCheckGround)
            .Add("weapon", &BossMegatron::weapon)
            .Add("bulletPrefab", &BossMegatron::bulletPrefab)
            .Add("muzzle", &BossMegatron::muzzle)
            .Add("dustMove", &BossMegatron::dustMove)
            .Add("effectWarningPoint", &BossMegatron::effectWarningPoint)
            .Add("effectTrailFire", &BossMegatron::effectTrailFire)
            .Add("idleToShoot", &BossMegatron::idleToShoot)
            .Add("jumpToIdle", &BossMegatron::jumpToIdle)
            .Add("jumpAttack", &BossMegatron::jumpAttack)
            .Add("landing", &BossMegatron::landing)
            .Add("skin25", &BossMegatron::skin25)
            .Add("skin50", &BossMegatron::skin50)
            .Add("eventFootStep", &BossMegatron::eventFootStep)
            .Add("eventActiveTrail", &BossMegatron::eventActiveTrail)
            .Add("eventFly", &BossMegatron::eventFly)
            .Add("soundAppear", &BossMegatron::soundAppear)
            .Add("soundMove", &BossMegatron::soundMove)
            .Add("soundShoot", &BossMegatron::soundShoot)
            .Add("soundPreSmash", &BossMegatron::soundPreSmash)
            .Add("soundSmash", &BossMegatron::soundSmash)
            .Add("soundJump", &BossMegatron::soundJump)
            .Add("soundGrounded", &BossMegatron::soundGrounded);
    }
    const char* TypeName() const override { return "BossMegatron"; }

    void Awake() override;
    void LoadScriptableObject() override;
    void UpdateDirection() override;
    void Attack() override;
    void HandleAnimationStart(engine::TrackEntry* entry) override;
    void HandleAnimationEvent(engine::TrackEntry* entry, const engine::SkeletonEvent& e) override;
    void HandleAnimationCompleted(engine::TrackEntry* entry) override;
    using BaseEnemy::TakeDamage;
    // This override would hide the base's other TakeDamage forms, hence the using line above it.
    // Hits on the foot arrive here too, already reduced: a shot of 50 comes in as 40.
    void TakeDamage(const AttackData& attackData) override;
    void Renew() override;
    void UpdateHealthBar(bool isAutoHide) override;
    void PlayAnimationMeleeAttack() override;

    void ViewInfoBossDone();
    void ActiveShoot();
    void ActiveSmash();
    void ActiveJump();
    void ActiveGroundCollider(bool isActive);
    void Landing();
    // BossMegatronWeapon calls this at each contact, so the value that counts is the one at the
    // touch, not at the start of the smash.
    float SmashDamage() const;
    float JumpDamage() const;
    bool IsFightStarted() const { return fightStarted_; }

    // What the mech has done (tests and diagnostics).
    int shots() const { return shots_; }
    int smashes() const { return smashes_; }
    int jumps() const { return jumps_; }

protected:
    void UnitUpdate() override;

private:
    void Entrance();
    void EndEntrance();
    void EndLanding(float x);
    void Arm(bool& flag);
    void Shoot();
    void StepToTarget();
    void SetKinematic(bool kinematic);
    bool fightStarted_ = false;
    int shots_ = 0, smashes_ = 0, jumps_ = 0;
};
