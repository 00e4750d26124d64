/*
 * Drives the professor's fight as a chain of timed steps. Arm waits and then raises one of three
 * action flags; UnitUpdate calls Attack, which spends that flag and starts a flight, an animation
 * or the minion call. The end of that flight, animation or call arms the next step, so a step that
 * never finishes would stall the fight. The usual round is shooting at the base, shooting again
 * from a random point, then a beam sweep and a return to base. With the ring gone, the minion call
 * takes the place of the shooting.
 */
#include "bosses/BossProfessor.h"

#include <algorithm>

#include "battle/CameraFollow.h"
#include "battle/GameController.h"
#include "battle/UnitDieData.h"
#include "bosses/BossHud.h"
#include "bosses/BossProfessorEnergyPulse.h"
#include "bosses/BossProfessorSatellite.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "data/StatAssetCache.h"
#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "hud/HudBoss.h"
#include "hud/UIController.h"

REGISTER_COMPONENT(BossProfessor)

namespace {
// Null when there is no UI or it has no boss bar; the caller then skips its drawing.
HudBoss* Hud() {
    UIController* ui = UIController::Exists() ? UIController::Instance() : nullptr;
    return ui ? ui->hudBoss.get() : nullptr;
}
engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }
}  // namespace

void BossProfessor::SetPointSpawnMinion(engine::Vector2 leftPoint, engine::Vector2 rightPoint) {
    pointSpawnLeft = leftPoint;
    pointSpawnRight = rightPoint;
}

void BossProfessor::LoadScriptableObject() {
    // Both pointers share one asset: baseStats serves the base class, professorStats gives typed
    // access to the boss's own values. Code that reads professorStats has a fallback for when it
    // is empty.
    professorStats = SO_BaseUnitStats::LoadAs<SO_BossProfessorStats>(StatAssetCache::FormatPath(kStatsPath, {level}));
    baseStats = professorStats;
}

void BossProfessor::Start() {
    BaseEnemy::Start();
    EventDispatcher* bus = EventDispatcher::Instance();
    bus->RegisterListener<UnitDieData>(
        EventID::UnitDie, [this](EventDispatcher::Sender, UnitDieData& d) { OnUnitDie(d); }, this);
    bus->RegisterListener(
        EventID::BossProfessorSatelliteDie, [this](EventDispatcher::Sender) { OnSatelliteDie(); }, this);
    numberSatelliteActive = static_cast<int>(satellites.size());
    // Worked out once from basePosition, so moving the base later would not move these limits. A
    // base at x 10 gives 4.6 to 15.4.
    mostLeftPointX = basePosition.x - kReach;
    mostRightPointX = basePosition.x + kReach;
    minions.reserve(8);
}

void BossProfessor::Renew() {
    BaseUnit::Renew();
    // These come after the base call so that they stand whatever it resets.
    isFinalBoss = true;
    // Nothing hurts it before the entrance is over, not even a blast.
    isImmortal = true;
    if (engine::Collider2D* body = bodyCollider.get()) body->SetEnabled(false);
    isEffectMeleeWeapon = false;
    flagRotate = false;
    isReadyAttack = false;
    target = nullptr;
    // Leaves its parent but keeps its place in the world.
    transform()->SetParent(nullptr, true);
    UpdateHealthBar(false);
}

// The auto-hide argument is ignored: this boss shows its health on the shared boss bar.
void BossProfessor::UpdateHealthBar(bool) {
    if (HudBoss* hud = Hud()) {
        BossHud::EnsureIcon(hud, id);
        hud->SetIconBoss(id);
        hud->UpdateHP(HpPercent());
    }
}

// ---------------------------------------------------------------- frame

void BossProfessor::UnitUpdate() {
    if (isDead) return;
    if (flagMovingEntrance) Entrance();
    if (flagRotate && groupSatellite) {
        const float speed = professorStats ? professorStats->RotateSpeed() : 0;
        const float step = speed * engine::Time::deltaTime;
        engine::Transform* ring = groupSatellite.get();
        // A right turn lowers the angle. At speed 90 and a 0.02 second frame the ring turns by
        // 1.8.
        ring->SetLocalRotation(ring->localRotation() + (isRotateRight ? -step : step));
    }
    // Comes before Attack because it can end the call and arm or start the next step.
    if (!minions.empty()) PruneMinions();
    if (isReadyAttack) Attack();
}

void BossProfessor::Entrance() {
    // Cleared at once so that the next frame does not start a second entrance flight.
    flagMovingEntrance = false;
    engine::Tween::Move(transform(), basePosition, kEntranceTime)
        .SetDelay(kEntranceDelay)
        .SetEase(engine::Ease::Linear)
        .OnStart([this] {
            if (isDead) return;
            PlaySound(soundAppear);
            if (CameraFollow* cam = CameraFollow::Find()) cam->AddShake(0.5f, 3);
            PlayAnimationIdle();
        })
        .OnComplete([this] {
            if (isDead) return;
            Init();
            // The fight starts here, as for the other final bosses.
            EventDispatcher::Instance()->PostEvent(EventID::FinalBossStart, this);
            // Must be set before the shooting starts: Attack reads it to decide whether a second
            // round follows this one.
            isAtBase = true;
            ActiveImmortal(false);
            ActiveShoot(true);
        });
}

void BossProfessor::Init() {
    for (auto& s : satellites)
        if (BossProfessorSatellite* sat = s.get()) sat->Init();
}

// The entrance counts as a flight too, since it moves the same transform.
bool BossProfessor::IsFlying() const { return engine::Tween::IsTweening(transform()); }

float BossProfessor::ClampX(float x) const { return std::clamp(x, mostLeftPointX, mostRightPointX); }

float BossProfessor::TargetX() const {
    BaseUnit* t = target.get();
    // Without a target it keeps its own x, held within the arena limits.
    return ClampX(t ? t->transform()->position().x : transform()->position().x);
}

void BossProfessor::Fly(engine::Vector2 to, float delay, std::function<void()> done) {
    const float speed = professorStats ? professorStats->MoveSpeed() : 1;
    // Time follows from distance, so flights keep one speed: 6 units at speed 4 take 1.5 seconds.
    // A speed of zero or less gives an instant move rather than a division by zero.
    const float time = speed > 0 ? engine::Vector2::Distance(Flat(transform()->position()), to) / speed : 0;
    engine::Tween::Move(transform(), to, time)
        .SetDelay(delay)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this, done = std::move(done)] {
            // The chain of steps stops here once the boss is dead, so the callbacks handed to Fly
            // need no check of their own.
            if (!isDead && done) done();
        });
}

// ---------------------------------------------------------------- actions

void BossProfessor::Arm(float wait, bool shootArmed, bool pulseArmed, bool spawn) {
    timerShoot = 0;
    // Holds Attack off during the wait; the flags are replaced together at its end, so no older
    // action is left armed.
    isReadyAttack = false;
    PlayAnimationIdle();
    StartCoroutine(DelayAction(
        [this, shootArmed, pulseArmed, spawn] {
            if (isDead) return;
            // For a minion call the shield goes up only when the wait is over, not while the laugh
            // begins.
            if (spawn) ActiveImmortal(true);
            flagShoot = shootArmed;
            flagPulse = pulseArmed;
            flagSpawn = spawn;
            isReadyAttack = true;
        },
        engine::WaitForSeconds{wait}));
}

// The ring opens and turns straight away, while the first volley waits for kArmWait. The ring, the
// pulse or laugh, and the shield use animation tracks 2, 1 and 3, so one does not replace another.
void BossProfessor::ActiveShoot(bool rotateRight) {
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(2, extendSub, false);
    flagRotate = true;
    isRotateRight = rotateRight;
    Arm(kArmWait, true, false, false);
}

void BossProfessor::ActivePulse() { Arm(kArmWait, false, true, false); }

void BossProfessor::ActiveSpawn() {
    PlaySound(soundLaugh);
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(1, laugh, true);
    Arm(kLaughWait, false, false, true);
}

// isReadyAttack stays true after a flag is spent. Until the next Arm this still runs each frame,
// finds no flag set and does nothing.
void BossProfessor::Attack() {
    if (flagShoot) {
        const float duration = professorStats ? professorStats->ShootDuration() : 0;
        if (timerShoot < duration) {
            timerShoot += engine::Time::deltaTime;
            const double now = engine::Time::time;
            // AttackRate is the least gap in seconds between volleys, while timerShoot measures
            // the whole shooting round. With a rate of 0.5 and a duration of 3, about six volleys
            // fit. Without stats the duration is 0 and the round ends at once.
            if (now - lastTimeAttack > stats.AttackRate()) {
                lastTimeAttack = now;
                Shoot();
            }
            return;
        }
        flagRotate = false;
        flagShoot = false;
        if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(2, narrowSub, false);
        const engine::Vector3 p = transform()->position();
        // A second shooting round needs both the base as starting place and a living satellite. If
        // the ring is lost during the first round, the boss goes straight to the pulse.
        if (isAtBase && numberSatelliteActive >= 1) {
            float r = engine::Random::Range(3.0f, kReach);
            if (engine::Random::Range(0, 1) == 1) r = -r;
            const float up = engine::Random::Range(0.5f, 1.0f);
            // Here p.x is the base x, so an offset of 3 to kReach to either side stays within the
            // limits without a clamp.
            Fly({p.x + r, p.y + up}, kFlightDelay, [this] {
                // Marks the next round as the second one, which then ends in the pulse branch.
                isAtBase = false;
                ActiveShoot(false);
            });
        } else {
            Fly({TargetX(), p.y}, kFlightDelay, [this] { ActivePulse(); });
        }
    } else if (flagPulse) {
        flagPulse = false;
        // Only starts the animation; its completion in HandleAnimationCompleted begins the sweep.
        if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(1, pulse, false);
    } else if (flagSpawn) {
        flagSpawn = false;
        StartCoroutine(CallMinions());
    }
}

void BossProfessor::Shoot() {
    PlaySound(soundShoot);
    for (auto& s : satellites)
        if (BossProfessorSatellite* sat = s.get()) sat->Shoot();
}

// Three flights in a row, each started by the end of the one before: out with the beam on, back to
// the start with it still on, then to the base with it off. At the base the satellite count
// chooses between the minion call and a new shooting round.
void BossProfessor::Sweep() {
    if (BossProfessorEnergyPulse* beam = energyPulse.get()) beam->Active(true);
    ActiveSoundPulse(true);
    const engine::Vector2 start = Flat(transform()->position());
    // Sweeps toward the base side, so there is room for it. With the base at 0, a start at -2 goes
    // to 4 and a start at 5 goes to -1; a start at 0 would reach 6 and is cut to 5.4.
    const float out = ClampX(start.x <= basePosition.x ? start.x + kSweepLength : start.x - kSweepLength);
    Fly({out, start.y}, kSweepDelay, [this, start] {
        Fly(start, kSweepDelay, [this] {
            if (BossProfessorEnergyPulse* beam = energyPulse.get()) beam->Active(false);
            ActiveSoundPulse(false);
            PlayAnimationIdle();
            Fly(basePosition, kSweepDelay, [this] {
                isAtBase = true;
                if (numberSatelliteActive <= 0)
                    ActiveSpawn();
                else
                    ActiveShoot(true);
            });
        });
    });
}

void BossProfessor::ActiveSoundPulse(bool isActive) {
    engine::AudioSource* source = audioSource.get();
    if (!source) return;
    if (isActive) {
        // The clip on the source doubles as the mark that the sound is running, so a repeated call
        // does not restart it. Switching off clears the clip, without which the next sweep would
        // be silent.
        if (source->clip() || !soundPulse) return;
        source->SetClip(soundPulse);
        source->SetLoop(true);
        source->Play();
    } else {
        source->Stop();
        source->SetClip(nullptr);
    }
}

void BossProfessor::ActiveImmortal(bool isActive) {
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) {
        if (isActive)
            anim->SetAnimation(3, idleToImmortal, false);
        else
            anim->SetEmptyAnimation(3, 0);
    }
    if (engine::GameObject* fx = effectImmortal.get()) fx->SetActive(isActive);
    // The flag and the body collider change together: while immortal, the body takes no contacts
    // either.
    isImmortal = isActive;
    if (engine::Collider2D* body = bodyCollider.get()) body->SetEnabled(!isActive);
}

void BossProfessor::HandleAnimationCompleted(engine::TrackEntry* entry) {
    BaseEnemy::HandleAnimationCompleted(entry);
    if (!entry || isDead) return;
    const std::string& name = entry->animationName();
    if (name == pulse) {
        // The beam comes on only when the charging animation has played out.
        Sweep();
    } else if (name == idleToImmortal) {
        if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(3, immortal, false);
    }
}

// ---------------------------------------------------------------- satellites and the call

void BossProfessor::OnSatelliteDie() {
    if (isDead) return;
    --numberSatelliteActive;
    // With six satellites, the loss of the first changes nothing, the second leaves four and
    // raises the shield, and the sixth leaves none and drops it. Zero has to be tested first,
    // since it also lies below kImmortalFrom.
    if (numberSatelliteActive <= 0)
        ActiveImmortal(false);
    else if (numberSatelliteActive <= kImmortalFrom)
        ActiveImmortal(true);
}

engine::Coroutine BossProfessor::CallMinions() {
    // Keeps the call open between the waves. If the first two enemies die within the gap, the list
    // is empty, but EndCall must wait for the second wave.
    isCalling = true;
    for (int wave = 0; wave < 2; ++wave) {
        if (wave > 0) co_await engine::WaitForSeconds{kWaveGap};
        SpawnMinionsFromSide(pointSpawnLeft);
        SpawnMinionsFromSide(pointSpawnRight);
    }
    isCalling = false;
    // Enemies already gone (or never made) cannot end the call: it ends now.
    PruneMinions();
    if (minions.empty()) EndCall();
}

// A failed spawn adds nothing to minions, so the call does not wait for an enemy that never came.
void BossProfessor::SpawnMinionsFromSide(engine::Vector2 position) {
    if (minionIds.empty()) {
        DebugCustom::LogError("[BossProfessor] No kinds to call");
        return;
    }
    const int pick = engine::Random::Range(0, static_cast<int>(minionIds.size()) - 1);
    const int minionId = minionIds[static_cast<size_t>(pick)];
    const int low = professorStats ? professorStats->EnemyMinLevel() : 1;
    // Keeps the range in order if the stats have it reversed: a minimum of 5 and a maximum of 3
    // give level 5.
    const int high = professorStats ? std::max(low, professorStats->EnemyMaxLevel()) : 1;
    const int minionLevel = std::max(1, engine::Random::Range(low, high));
    GameController* gc = GameController::Exists() ? GameController::Instance() : nullptr;
    BaseEnemy* kind = gc ? gc->GetEnemyPrefab(minionId) : nullptr;
    BaseEnemy* enemy = kind ? kind->GetFromPool() : nullptr;
    if (!enemy) {
        DebugCustom::LogError("[BossProfessor] The stage holds no enemy of id " + std::to_string(minionId));
        return;
    }
    enemy->Active(minionId, minionLevel, position);
    enemy->isRunPassArea = true;
    enemy->zoneId = -1;
    enemy->DelayTargetPlayer();
    gc->AddUnit(enemy->gameObject(), enemy);
    // Only enemies in this list hold the call open; PruneMinions and OnUnitDie take them out.
    minions.emplace_back(enemy);
}

// Catches enemies that leave play without a death event, such as those put away or destroyed. The
// floor is measured from the base: a base at y 2 puts it at -6.
void BossProfessor::PruneMinions() {
    const float floor = basePosition.y - kFallenDepth;
    for (auto& m : minions) {
        BaseEnemy* e = m.get();
        // One that fell off the arena is out of the fight: put it away.
        if (e && !e->isDead && e->gameObject()->activeInHierarchy() && e->transform()->position().y < floor)
            e->Deactive();
    }
    const size_t before = minions.size();
    std::erase_if(minions, [](const engine::Ref<BaseEnemy>& m) {
        return !m || m->isDead || !m->gameObject()->activeInHierarchy();
    });
    // The earlier size matters: only the pass that removes the last enemy may end the call, not a
    // pass over a list already empty.
    if (!isCalling && before > 0 && minions.empty()) EndCall();
}

void BossProfessor::OnUnitDie(const UnitDieData& data) {
    if (isDead || !data.unit) return;
    auto it = std::find_if(minions.begin(), minions.end(),
                           [&](const engine::Ref<BaseEnemy>& m) { return m.get() == data.unit; });
    // Deaths of units it did not call, or that were already pruned, end here and cannot end the
    // call.
    if (it == minions.end()) return;
    minions.erase(it);
    if (!isCalling && minions.empty()) EndCall();
}

void BossProfessor::EndCall() {
    if (isDead) return;
    if (numberSatelliteActive > 0) {
        ActiveShoot(true);
        return;
    }
    ActiveImmortal(false);
    const engine::Vector3 p = transform()->position();
    // The shield is down from here until the next call, which leaves the flight and the sweep as
    // the time to hurt the boss.
    Fly({TargetX(), p.y}, kFlightDelay, [this] { ActivePulse(); });
}

void BossProfessor::DeactiveAllSatellites() {
    for (auto& s : satellites) {
        BossProfessorSatellite* sat = s.get();
        if (sat && !sat->isDead) sat->Deactive();
    }
}

void BossProfessor::StartDie() {
    // Ends the flight under way first. The beam and its sound are then switched off by hand,
    // because the sweep callback that normally does it belongs to that flight.
    engine::Tween::Kill(transform());
    flagRotate = false;
    if (BossProfessorEnergyPulse* beam = energyPulse.get()) beam->Active(false);
    ActiveSoundPulse(false);
    BaseEnemy::StartDie();
    DeactiveAllSatellites();
}
