#pragma once
// The rubber boat: carries the hero on its seat, moves on its own or by the
// joystick, jumps on the jump button (the model's clip only, not the body),
// crashes into enemies and obstacles, halts while the hero is dead and, at a
// get-out trigger, glides to its stop point and lets the hero off. Damage to
// the boat goes to the seated hero.
#include <string>

#include "battle/Vehicle.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/ParticleSystem.h"

class Dudod;

class RubberBoat : public Vehicle {
public:
    // The boat's speeds are tuned for the normal physics step; the velocity
    // comes from that step, never from the running one, so the boat keeps
    // its pace in slow motion like everything else.
    static constexpr float kNormalStep = 0.02f;
    static constexpr float kAutoSpeedFactor = 180;  // 3.6 units per second
    static constexpr float kJoystickDeadZone = 0.2f;
    static constexpr float kSoundDecibel = -15;
    static constexpr float kStopDistance = 0.1f;
    static constexpr float kEnemyPushForce = 2.5f;
    static constexpr float kMarginInset = 1.2f;

    engine::Ref<engine::ClipAnimation> anim;
    engine::Ref<engine::ParticleSystem> moveSplash, dropSplash, jumpSplash;
    std::string moveAnimName = "move", jumpAnimName = "jump", idleAnimName = "idle", knockBackAnimName = "knockback";
    bool autoMove = true;
    bool canAttack = true;
    engine::Ref<engine::Transform> spawnHeroPosition;
    engine::Ref<engine::Transform> playerStopPoint;
    engine::AudioClipPtr soundMove, soundJump;
    float moveForce = 280;
    bool breakMove = false;
    bool isJumping = false, isKnocking = false;
    float timerKnocking = 1;
    float obstacleCrashDamage = 30;
    float bossCrashDamage = 50;
    engine::Ref<Dudod> player;
    bool isEmergencyStop = false;

    static void DeclareFields(engine::Fields<RubberBoat>& f) {
        BaseUnit::DeclareFields(f);
        f.Add("anim", &RubberBoat::anim)
            .Add("moveSplash", &RubberBoat::moveSplash)
            .Add("dropSplash", &RubberBoat::dropSplash)
            .Add("jumpSplash", &RubberBoat::jumpSplash)
            .Add("moveAnimName", &RubberBoat::moveAnimName)
            .Add("jumpAnimName", &RubberBoat::jumpAnimName)
            .Add("idleAnimName", &RubberBoat::idleAnimName)
            .Add("knockBackAnimName", &RubberBoat::knockBackAnimName)
            .Add("autoMove", &RubberBoat::autoMove)
            .Add("canAttack", &RubberBoat::canAttack)
            .Add("spawnHeroPosition", &RubberBoat::spawnHeroPosition)
            .Add("playerStopPoint", &RubberBoat::playerStopPoint)
            .Add("soundMove", &RubberBoat::soundMove)
            .Add("soundJump", &RubberBoat::soundJump)
            .Add("moveForce", &RubberBoat::moveForce);
    }
    const char* TypeName() const override { return "RubberBoat"; }

    float HpPercent() const override;
    bool IsFacingRight() const override;
    void Move() override;
    void Jump() override;
    void TakeDamage(const AttackData& attackData) override;
    void TakeDamage(float damage) override;
    void Renew() override;
    void AddForce(engine::Vector3 dir, float force, engine::ForceMode2D mode) override;
    bool KeepsRunningWhenUnitsFreeze() const override { return true; }

    BaseUnit* Player() const override;
    void Idle() override;
    void GetIn(Dudod* dudod) override;
    void GetOut() override;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void StartMove();
    // The landing of the jump clip (its event, through AnimationEventTrigger).
    void BoatTriggerWater();
    void EmergencyStop();
    void ActiveSoundMove(bool isActive);
    // The crash damages of the stage's difficulty.
    void ApplyDifficulty();
    // A contact by the touching collider's own tag.
    void OnContact(engine::GameObject* other);

protected:
    void UnitUpdate() override;
    void UnitFixedUpdate() override;

private:
    engine::Coroutine RenewRoutine();
    void SetVelocity(engine::Vector2 v);
    bool started_ = false;
};
