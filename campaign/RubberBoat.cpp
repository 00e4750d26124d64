/*
 * Runs the boat and its rider through a handful of flags. GetIn seats the hero and GetOut releases
 * him; in between, UnitFixedUpdate calls Move, which chooses among knock-back, automatic ride,
 * emergency stop and joystick. A get-out contact sets breakMove, which shuts Move off and has
 * UnitUpdate glide the boat to playerStopPoint and call GetOut. The death and revive events lead
 * to EmergencyStop and Renew. Damage, HP and facing go through the player reference, which GetIn
 * sets and GetOut clears.
 */
#include "campaign/RubberBoat.h"

#include <cmath>

#include "battle/CameraFollow.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "data/GameData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "player/Dudod.h"

REGISTER_COMPONENT(RubberBoat)

namespace {
engine::Vector2 Lerp(engine::Vector2 a, engine::Vector2 b, float t) {
    // Holding t within 0..1 means a large step lands on b and never passes it.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself, not a value close to it, lets Move compare the knock-back timer
    // with 0 exactly.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

void PlayParticles(engine::Ref<engine::ParticleSystem>& p) {
    if (engine::ParticleSystem* s = p.get()) s->Play();
}

void StopParticles(engine::Ref<engine::ParticleSystem>& p) {
    if (engine::ParticleSystem* s = p.get()) s->Stop(true);
}
}  // namespace

void RubberBoat::ApplyDifficulty() {
    // The base values are set first, so they stand when there is no current stage or its
    // difficulty has no case below.
    obstacleCrashDamage = 30;
    bossCrashDamage = 50;
    if (!GameData::currentStage) return;
    switch (GameData::currentStage->difficulty) {
        case Difficulty::Hard:
            obstacleCrashDamage = 50;
            bossCrashDamage = 80;
            break;
        case Difficulty::Crazy:
            obstacleCrashDamage = 70;
            bossCrashDamage = 100;
            break;
        default: break;
    }
}

void RubberBoat::Start() {
    // Keeps a repeated call from registering the listeners again.
    if (started_) return;
    started_ = true;
    ApplyDifficulty();
    auto* bus = EventDispatcher::Instance();
    bus->RegisterListener(
        EventID::ClickButtonJump, [this](EventDispatcher::Sender) { Jump(); }, this);
    bus->RegisterListener(
        EventID::PlayerDie, [this](EventDispatcher::Sender) { EmergencyStop(); }, this);
    bus->RegisterListener(
        EventID::ReviveByAds, [this](EventDispatcher::Sender) { Renew(); }, this);
    bus->RegisterListener(
        EventID::ReviveByGem, [this](EventDispatcher::Sender) { Renew(); }, this);
    if (autoMove) {
        PlayParticles(moveSplash);
        if (engine::ClipAnimation* a = anim.get()) a->Play(moveAnimName);
    } else {
        Idle();
    }
    isOnVehicle = true;
}

float RubberBoat::HpPercent() const {
    // Hits are passed on to the hero, so with him aboard his HP is the one that changes and the
    // one to report.
    if (const Dudod* hero = player.get()) return hero->HpPercent();
    return BaseUnit::HpPercent();
}

bool RubberBoat::IsFacingRight() const {
    if (const Dudod* hero = player.get()) return hero->IsFacingRight();
    return true;
}

BaseUnit* RubberBoat::Player() const { return player.get(); }

void RubberBoat::GetIn(Dudod* dudod) {
    if (!dudod) return;
    gameObject()->SetTag(StaticValue::TAG_PLAYER);
    dudod->SetLookDir(true);
    if (engine::Rigidbody2D* body = dudod->Rigid()) {
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        body->SetVelocity({0, 0});
        // With simulation off, the hero's body neither falls nor collides while the seat carries
        // him.
        body->SetSimulated(false);
    }
    engine::Transform* seat = spawnHeroPosition ? spawnHeroPosition.get() : transform();
    dudod->transform()->SetParent(seat, false);
    // Zeroing the local position and rotation after parenting puts the hero exactly on the seat,
    // wherever he stood before.
    dudod->transform()->SetLocalPosition({0, 0, 0});
    dudod->transform()->SetLocalRotation(0);
    dudod->enableMoving = false;
    dudod->enableJumping = false;
    dudod->enableFlipX = false;
    dudod->isOnVehicle = true;
    player = dudod;
    ActiveSoundMove(true);
    SetEnabled(true);
}

void RubberBoat::GetOut() {
    SetEnabled(false);
    gameObject()->SetTag(StaticValue::TAG_NONE);
    if (Dudod* hero = player.get()) {
        if (engine::Rigidbody2D* body = hero->Rigid()) {
            body->SetBodyType(engine::RigidbodyType2D::Dynamic);
            body->SetSimulated(true);
        }
        hero->transform()->SetParent(nullptr, true);
        hero->enableMoving = true;
        hero->enableJumping = true;
        hero->enableFlipX = true;
        hero->isOnVehicle = false;
        hero->SetEnabled(true);
        // As a child of the boat the hero shared its tilt; this sets him upright again once he is
        // detached.
        hero->transform()->SetRotation(0);
    }
    // From here on, damage to the boat reaches nobody and the joystick no longer steers it.
    player = nullptr;
    ActiveSoundMove(false);
}

void RubberBoat::StartMove() {
    autoMove = true;
    PlayParticles(moveSplash);
    if (engine::ClipAnimation* a = anim.get()) a->Play(moveAnimName);
}

void RubberBoat::Jump() {
    if (breakMove) return;
    StopParticles(moveSplash);
    StopParticles(dropSplash);
    // BoatTriggerWater clears isJumping on landing, so a press before that asks for the clip and
    // the sound again but adds no second splash.
    if (!isJumping) PlayParticles(jumpSplash);
    if (engine::ClipAnimation* a = anim.get()) {
        a->Play(jumpAnimName);
        a->PlayQueued(moveAnimName);
    }
    isJumping = true;
    if (soundJump) {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(soundJump, kSoundDecibel);
    }
}

void RubberBoat::BoatTriggerWater() {
    PlayParticles(dropSplash);
    PlayParticles(moveSplash);
    isJumping = false;
    engine::Vector3 p = transform()->position();
    EventDispatcher::Instance()->PostEvent(EventID::BoatTriggerWater, this, p);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx("sfx_trigger_water", kSoundDecibel);
}

void RubberBoat::Idle() {
    if (engine::ClipAnimation* a = anim.get()) a->CrossFade(idleAnimName, 0.06f);
    StopParticles(moveSplash);
    StopParticles(dropSplash);
    StopParticles(jumpSplash);
}

void RubberBoat::TakeDamage(const AttackData& attackData) {
    if (isImmortal) return;
    if (Dudod* hero = player.get()) hero->TakeDamage(attackData);
}

void RubberBoat::TakeDamage(float damage) {
    if (isImmortal) return;
    if (Dudod* hero = player.get()) hero->TakeDamage(damage);
}

void RubberBoat::AddForce(engine::Vector3 dir, float force, engine::ForceMode2D mode) {
    if (isEmergencyStop) return;
    BaseUnit::AddForce(dir, force, mode);
    // Starts a knock-back of one second; another push during it sets the count back to the full
    // second.
    timerKnocking = 1;
    isKnocking = true;
    if (engine::ClipAnimation* a = anim.get()) {
        a->Play(knockBackAnimName);
        a->PlayQueued(moveAnimName);
    }
    PlayParticles(dropSplash);
    PlayParticles(moveSplash);
}

void RubberBoat::EmergencyStop() {
    isEmergencyStop = true;
    isImmortal = true;
}

void RubberBoat::Renew() { StartCoroutine(RenewRoutine()); }

engine::Coroutine RubberBoat::RenewRoutine() {
    // The boat may move again after 1 second but stays immune for 2 more, so the hero has 3
    // seconds without boat damage after a revive.
    co_await engine::WaitForSeconds{1};
    isEmergencyStop = false;
    co_await engine::WaitForSeconds{2};
    isImmortal = false;
}

void RubberBoat::ActiveSoundMove(bool isActive) {
    engine::AudioSource* source = GetAudioSource();
    if (!source) return;
    if (!isActive) {
        source->Stop();
        // Dropping the clip is what allows the next start: the branch below plays only when the
        // source holds none, so repeated calls with true do not restart the sound.
        source->SetClip(nullptr);
        return;
    }
    if (!source->clip() && soundMove) {
        source->SetClip(soundMove);
        source->SetLoop(true);
        source->Play();
    }
}

// ---------------------------------------------------------------- movement

void RubberBoat::SetVelocity(engine::Vector2 v) {
    engine::Rigidbody2D* body = rigid.get();
    if (!body) return;
    // The boat is driven along x only, so the vertical part of a push is gone at the next call.
    v.y = 0;
    // The boat stays inside the camera's margins, as the zone walls keep a
    // hero on foot (its trigger body passes through walls).
    if (CameraFollow* camera = CameraFollow::Find()) {
        const float x = transform()->position().x;
        // With marginRight at 50 the boat is held from x 48.8 on. Only the outward direction is
        // blocked, so it can still turn back.
        if (v.x > 0 && x >= camera->marginRight - kMarginInset) v.x = 0;
        if (v.x < 0 && x <= camera->marginLeft + kMarginInset) v.x = 0;
    }
    body->SetVelocity(v);
}

void RubberBoat::UnitFixedUpdate() {
    if (!breakMove) Move();
}

void RubberBoat::Move() {
    engine::Rigidbody2D* body = rigid.get();
    if (!body) return;
    const float step = engine::Time::fixedDeltaTime;
    if (isKnocking) {
        timerKnocking = MoveTowards(timerKnocking, 0, step);
        // Step serves as the blend factor, so at 0.02 each call closes 2% of the gap to the normal
        // speed, 280 * 0.02 = 5.6 by default. The timer lasts about 50 such steps, during which
        // neither the joystick nor the emergency stop is looked at.
        SetVelocity(Lerp(body->velocity(), {moveForce * kNormalStep, 0}, step));
        isKnocking = timerKnocking != 0;
        return;
    }
    // While the boat slows down, the hero's lastDiePosition follows the seat, so it ends where the
    // boat came to rest and not where he died.
    auto keepSeat = [this] {
        if (Dudod* hero = player.get()) {
            engine::Transform* seat = spawnHeroPosition ? spawnHeroPosition.get() : transform();
            const engine::Vector3 p = seat->position();
            hero->lastDiePosition = {p.x, p.y};
        }
    };
    if (autoMove) {
        if (!isEmergencyStop) {
            SetVelocity({kAutoSpeedFactor * kNormalStep, 0});
        } else {
            // At a step of 0.02 a tenth of the speed goes each time, 3.6 to 3.24 to 2.916, so the
            // boat fades to a halt.
            SetVelocity(Lerp(body->velocity(), {0, 0}, 5 * step));
            keepSeat();
        }
        return;
    }
    if (isEmergencyStop) {
        // Halts as the automatic ride does: a joystick boat would otherwise
        // drift on at its last speed, out of the arena, while the hero is dead.
        SetVelocity(Lerp(body->velocity(), {0, 0}, 5 * step));
        keepSeat();
        return;
    }
    // An empty boat waiting at its shore is nobody's to steer.
    if (!player) return;
    const float h = engine::Input::GetAxis(engine::Input::kHorizontal);
    // Inside the dead zone the velocity is left as it is, so a released stick lets the boat coast.
    if (h >= -kJoystickDeadZone && h <= kJoystickDeadZone) return;
    SetVelocity({h * moveForce * kNormalStep, 0});
}

void RubberBoat::UnitUpdate() {
    if (!breakMove) return;
    engine::Transform* stop = playerStopPoint.get();
    if (!stop) return;
    const engine::Vector3 at = transform()->position();
    const engine::Vector3 to = stop->position();
    // The frame time is the share of the remaining way to cover, so the glide slows as it nears
    // the point. The cap at 1 stops a long frame from overshooting, and kStopDistance ends an
    // approach that would otherwise only creep closer.
    const float t = std::min(1.0f, engine::Time::deltaTime);
    const engine::Vector3 next{at.x + (to.x - at.x) * t, at.y + (to.y - at.y) * t, at.z};
    transform()->SetPosition(next);
    if (std::hypot(next.x - to.x, next.y - to.y) >= kStopDistance) return;
    transform()->SetPosition({to.x, to.y, at.z});
    if (engine::Rigidbody2D* body = rigid.get()) body->SetBodyType(engine::RigidbodyType2D::Static);
    Idle();
    GetOut();
    DebugCustom::Log("Disable BOAT");
}

// ---------------------------------------------------------------- contacts

void RubberBoat::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other) OnContact(other->gameObject());
}

void RubberBoat::OnContact(engine::GameObject* other) {
    if (!other) return;
    if (other->CompareTag(StaticValue::TAG_GETOUT_VEHICLE)) {
        // The first get-out contact decides; later ones must not post BoatStop again or disturb
        // the glide.
        if (breakMove) return;
        breakMove = true;
        if (engine::Rigidbody2D* body = rigid.get()) {
            body->SetVelocity({0, 0});
            body->SetAngularVelocity(0);
            // A kinematic body ignores forces and gravity, which would otherwise work against the
            // positions UnitUpdate sets.
            body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        }
        EventDispatcher::Instance()->PostEvent(EventID::BoatStop, this);
    } else if (other->CompareTag(StaticValue::TAG_ENEMY)) {
        const engine::Vector2 r = transform()->right();
        // The push goes before the damage: if the hit kills the hero, PlayerDie can set
        // isEmergencyStop, and AddForce would then refuse it.
        AddForce({r.x, r.y, 0}, kEnemyPushForce, engine::ForceMode2D::Impulse);
        TakeDamage(bossCrashDamage);
    } else if (other->CompareTag(StaticValue::TAG_DESTRUCTIBLE_OBSTACLE)) {
        TakeDamage(obstacleCrashDamage);
        // Switching the obstacle off makes it count for a single crash.
        other->SetActive(false);
        // The damage above may have just killed the hero and set this flag; the shake and the
        // event are then left out.
        if (!isEmergencyStop) {
            if (CameraFollow* camera = CameraFollow::Find()) camera->AddShake(0.1f, 1);
            EventDispatcher::Instance()->PostEvent(EventID::BoatTriggerObstacle, this);
        }
    }
}
