/*
 * Drives the boss as a loop of delayed actions. An arming method closes isReadyAttack, waits, then
 * raises one flag; UnitUpdate calls Attack, which uses up the flag and starts an animation or a
 * coroutine. Animation events release the projectiles, and animation completions start the rocket
 * volley and the marine wave. When an action ends, nextAction holds the following step while
 * CheckEnableGore decides whether a charge goes first. Marine deaths, heard through the event bus,
 * also move the loop on, so isSpawningMarines must be right for the whole of a wave.
 */
#include "bosses/BossSubmarine.h"

#include <cmath>

#include "battle/CameraFollow.h"
#include "battle/GameController.h"
#include "battle/PoolingController.h"
#include "battle/UnitDieData.h"
#include "bosses/BossHud.h"
#include "bosses/BossSubmarineColliderGore.h"
#include "bosses/RocketBossSubmarine.h"
#include "bosses/Torpedo.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "data/StatAssetCache.h"
#include "enemies/EnemyMarine.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "hud/HudBoss.h"
#include "hud/UIController.h"
#include "weapons/BaseMuzzle.h"

REGISTER_COMPONENT(BossSubmarine)

namespace {
void PlaySfx(const engine::AudioClipPtr& clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(clip, 0);
}

engine::Transform* BulletGroup() {
    return PoolingController::Exists() ? PoolingController::Instance()->groupBullet.get() : nullptr;
}
}  // namespace

void BossSubmarine::LoadScriptableObject() {
    baseStats =
        SO_BaseUnitStats::Load(StatAssetCache::FormatPath(StaticValue::FORMAT_PATH_BASE_STATS_BOSS_SUBMARINE, {level}));
    if (!Asset())
        DebugCustom::LogError("[BossSubmarine] Stat asset is not a submarine's: level " + std::to_string(level));
}

const SO_BossSubmarineStats* BossSubmarine::Asset() const {
    // The cast gives null for a missing asset or one of another type, so callers test the result
    // and fall back to zero, one or no action.
    return dynamic_cast<const SO_BossSubmarineStats*>(baseStats.get());
}

float BossSubmarine::GoreDamage() const {
    const SO_BossSubmarineStats* a = Asset();
    if (!a) return 0;
    // Read at the moment the charge box touches the player, so a charge begun above half health
    // can still land with rage damage.
    return IsRage() ? a->RageGoreDamage() : a->GoreDamage();
}

void BossSubmarine::Start() {
    BaseEnemy::Start();
    // The flag keeps a repeated Start from registering the listeners twice, which would handle
    // each death and splash twice.
    if (listening_) return;
    listening_ = true;
    auto* bus = EventDispatcher::Instance();
    bus->RegisterListener<UnitDieData>(
        EventID::UnitDie, [this](EventDispatcher::Sender, UnitDieData& d) { OnUnitDie(d.unit); }, this);
    bus->RegisterListener<engine::Vector3>(
        EventID::BoatTriggerWater, [this](EventDispatcher::Sender, engine::Vector3& p) { OnRubberBoatTriggerWater(p); },
        this);
}

void BossSubmarine::Renew() {
    BaseEnemy::Renew();
    isFinalBoss = true;
    isEffectMeleeWeapon = false;
    // Not hittable until it has surfaced; no charge box until a charge.
    if (engine::Collider2D* body = bodyCollider.get()) body->gameObject()->SetActive(false);
    if (BossSubmarineColliderGore* gore = colliderGore.get()) gore->gameObject()->SetActive(false);
    const SO_BossSubmarineStats* a = Asset();
    delayRocket = a ? a->TimeDelayRocket() : 1;
    delaySpawnMarine = a ? a->TimeDelaySpawnMarine() : 1;
}

// The auto-hide argument is ignored. Without a UI controller or a boss HUD nothing is drawn.
void BossSubmarine::UpdateHealthBar(bool) {
    if (!UIController::Exists()) return;
    if (HudBoss* hud = UIController::Instance()->hudBoss.get()) {
        BossHud::EnsureIcon(hud, id);
        hud->SetIconBoss(id);
        hud->UpdateHP(HpPercent());
    }
}

// ---------------------------------------------------------------- frame

void BossSubmarine::UnitUpdate() {
    // Surfacing is tested before attacking, and nothing here runs after death.
    if (isDead) return;
    if (isMovingToBase) Surface();
    if (isReadyAttack) Attack();
}

void BossSubmarine::Surface() {
    // Cleared before the tween starts, or each later frame would begin another rise.
    isMovingToBase = false;
    PlayAnimationIdle();
    if (CameraFollow* camera = CameraFollow::Find()) camera->AddShake(0.3f, 3.5f);
    // The fight opens only when the rise is complete: the start event goes out, the body becomes
    // hittable and the first volley is armed. The tween is owned by this object so that StartDie
    // can kill it.
    engine::Tween::Move(transform(), basePosition, kSurfaceTime).SetOwner(this).OnComplete([this] {
        if (isDead) return;
        EventDispatcher::Instance()->PostEvent(EventID::FinalBossStart, this);
        if (engine::Collider2D* body = bodyCollider.get()) body->gameObject()->SetActive(true);
        ActiveRocket();
        // Taken from the surfaced height, so it must wait for the rise to end: resting at y = -2
        // gives -3. SpawnMarine hands the value to each marine.
        underWaterPosY = transform()->position().y - 1;
    });
}

void BossSubmarine::Attack() {
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    // isReadyAttack stays true after an action starts, so this runs again on later frames.
    // Clearing the flag as it is used makes each action start once.
    if (flagRocket) {
        flagRocket = false;
        if (anim) anim->SetAnimation(0, animIdleToRocket, false);
    } else if (flagTorpedo) {
        flagTorpedo = false;
        // Torpedoes have no lead-in animation, so the salvo starts here; rockets and marines wait
        // for their animations to complete.
        StartCoroutine(TorpedoSalvo());
    } else if (flagMarine) {
        flagMarine = false;
        if (anim) anim->SetAnimation(0, animSpawn, false);
        PlaySfx(soundOpenDoor);
    }
}

// ---------------------------------------------------------------- arming

void BossSubmarine::ActiveRocket() {
    DebugCustom::Log("Active rocket");
    // Closing the gate stops Attack during the half-second pause. The callback raises one flag and
    // lowers the other two before reopening it, so two actions are never armed together.
    isReadyAttack = false;
    StartCoroutine(DelayAction(
        [this] {
            flagRocket = true;
            flagTorpedo = flagMarine = false;
            isReadyAttack = true;
        },
        StaticValue::waitHalfSec));
}

void BossSubmarine::ActiveTorpedo() {
    DebugCustom::Log("Active torpedo");
    isReadyAttack = false;
    StartCoroutine(DelayAction(
        [this] {
            flagTorpedo = true;
            flagRocket = flagMarine = false;
            isReadyAttack = true;
        },
        StaticValue::waitHalfSec));
}

void BossSubmarine::ActiveMarine() {
    DebugCustom::Log("Active marine");
    // Raised before the door opens, not only when the wave begins. Otherwise a leftover marine
    // dying in this gap would make OnUnitDie arm rockets on top of the wave.
    isSpawningMarines = true;
    isReadyAttack = false;
    StartCoroutine(DelayAction(
        [this] {
            flagMarine = true;
            flagRocket = flagTorpedo = false;
            isReadyAttack = true;
        },
        StaticValue::waitHalfSec));
}

void BossSubmarine::ActiveGore() {
    DebugCustom::Log("Active gore");
    // No flag is raised here because the charge is started straight from the delayed call, not
    // through Attack. nextAction is left alone, so the postponed step is still known when the
    // charge is over.
    flagRocket = flagTorpedo = flagMarine = false;
    isReadyAttack = false;
    StartCoroutine(DelayAction([this] { ChargeAtTarget(); }, StaticValue::waitOneSec));
}

void BossSubmarine::ActiveNextAction() {
    switch (nextAction) {
        case BossMarineAction::Rocket: ActiveRocket(); break;
        case BossMarineAction::Torpedo: ActiveTorpedo(); break;
        case BossMarineAction::SpawnMarine: ActiveMarine(); break;
        // None arms nothing and would stall the loop, so nextAction has to be set before
        // CheckEnableGore is called.
        default: break;
    }
}

void BossSubmarine::CheckEnableGore() {
    BaseUnit* t = target.get();
    // The distance is signed, and the front is to the left. With the submarine at x = 10, a boat
    // at 6 gives 4 and is charged; one at 12 gives -2 and one at 5 gives exactly 5, and neither
    // is.
    const float d = t ? transform()->position().x - t->transform()->position().x : 0;
    if (t && d > 0 && d < kChargeRange)
        ActiveGore();
    else
        ActiveNextAction();
}

void BossSubmarine::ChargeAtTarget() {
    if (isDead) return;
    // The box goes live only as the lunge starts, after the one-second warning, so touching the
    // submarine during the pause does no charge damage.
    if (BossSubmarineColliderGore* gore = colliderGore.get()) gore->gameObject()->SetActive(true);
    PlayAnimationIdle();
    const float x = transform()->position().x;
    // From x = 10 it lunges to 6.5 in 1 s, then returns in 1.5 s. The return aims at
    // basePosition.x rather than the starting x, so repeated charges cannot drift.
    engine::Tween::MoveX(transform(), x - kChargeDistance, kChargeTime).SetOwner(this).OnComplete([this] {
        if (isDead) return;
        engine::Tween::MoveX(transform(), basePosition.x, kChargeBackTime).SetOwner(this).OnComplete([this] {
            if (isDead) return;
            // A charge that touched nothing must not leave its box live to
            // strike the boat later, outside any charge.
            if (BossSubmarineColliderGore* gore = colliderGore.get()) gore->gameObject()->SetActive(false);
            // The range is tested again after the return: a boat still close in front is charged
            // again, otherwise the postponed action goes ahead.
            CheckEnableGore();
        });
    });
}

// ---------------------------------------------------------------- rockets and torpedoes

engine::Coroutine BossSubmarine::RocketVolley() {
    const SO_BossSubmarineStats* a = Asset();
    // The count is fixed as the volley starts, so dropping to half health midway does not lengthen
    // it. With no asset it is zero and AfterVolley follows at once.
    const int count = a ? (IsRage() ? a->RageNumberOfRocket() : a->NumberOfRocket()) : 0;
    for (int i = 0; i < count; ++i) {
        // The aim is taken when the shot's animation starts, while the rocket leaves later on its
        // event, so a boat that moves in between is fired at where it was. If the target is gone,
        // the last position is kept.
        if (BaseUnit* t = target.get()) destinationRocket = t->transform()->position();
        if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(0, animShootRocket, false);
        co_await engine::WaitForSeconds{delayRocket};
    }
    AfterVolley(false);
}

engine::Coroutine BossSubmarine::TorpedoSalvo() {
    const SO_BossSubmarineStats* a = Asset();
    const int count = a ? a->NumberOfBullet() : 0;
    for (int i = 0; i < count; ++i) {
        if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(0, animShootTorpedo, false);
        // Torpedoes are spaced by the same delay as rockets, and the wait after the last one lets
        // its animation play before idle replaces it.
        co_await engine::WaitForSeconds{delayRocket};
    }
    DebugCustom::Log("ReleaseTorpedo, IDLE");
    AfterVolley(true);
}

void BossSubmarine::AfterVolley(bool isTorpedo) {
    PlayAnimationIdle();
    // Above half health the order is rockets, then marines, with a charge possible between them.
    // At half or less it is rockets, torpedoes, marines with no charge check until the wave is
    // over.
    if (!IsRage()) {
        nextAction = BossMarineAction::SpawnMarine;
        CheckEnableGore();
    } else if (isTorpedo) {
        ActiveMarine();
    } else {
        ActiveTorpedo();
    }
}

void BossSubmarine::ShootRocket() {
    const SO_BossSubmarineStats* a = Asset();
    if (!a) return;
    RocketBossSubmarine* rocket = nullptr;
    if (PoolingController::Exists()) rocket = PoolingController::Instance()->poolRocketBossSubmarine.New();
    // An empty or absent pool falls back to the prefab. An object made without the component is
    // destroyed, so a bad template leaves nothing behind in the scene.
    if (!rocket) {
        engine::GameObject* go = rocketPrefab.Instantiate();
        rocket = go ? go->GetComponent<RocketBossSubmarine>() : nullptr;
        if (!rocket) {
            DebugCustom::LogError("[BossSubmarine] No rocket template: " + rocketPrefab.path);
            if (go) engine::GameObject::Destroy(go);
            return;
        }
    }
    // Rage is read again at launch, so damage and speed can change within a volley even though its
    // count cannot.
    const bool rage = IsRage();
    AttackData hit(this, rage ? a->RageRocketDamage() : a->RocketDamage(), 0, false, WeaponType::NormalGun, -1);
    engine::Transform* point = rocketFirePoint ? rocketFirePoint.get() : transform();
    rocket->Active(hit, point, destinationRocket, rage ? a->RageRocketSpeed() : a->RocketSpeed(), BulletGroup());
    ActiveDustMuzzle(point);
    PlaySfx(soundShootRocket);
}

void BossSubmarine::ShootTorpedo() {
    const SO_BossSubmarineStats* a = Asset();
    if (!a) return;
    Torpedo* torpedo = nullptr;
    if (PoolingController::Exists()) torpedo = PoolingController::Instance()->poolTorpedo.New();
    if (!torpedo) {
        engine::GameObject* go = torpedoPrefab.Instantiate();
        torpedo = go ? go->GetComponent<Torpedo>() : nullptr;
        if (!torpedo) {
            DebugCustom::LogError("[BossSubmarine] No torpedo template: " + torpedoPrefab.path);
            if (go) engine::GameObject::Destroy(go);
            return;
        }
    }
    AttackData hit(this, a->Damage(), 0, false, WeaponType::NormalGun, -1);
    engine::Transform* point = torpedoFirePoint ? torpedoFirePoint.get() : transform();
    torpedo->Active(&hit, point, a->BulletSpeed(), BulletGroup());
    ActiveDustMuzzle(point);
    PlaySfx(soundShootTorpedo);
}

void BossSubmarine::ActiveDustMuzzle(engine::Transform* point) {
    if (!point) return;
    // The muzzle is made on first use and then kept, so later shots only replay it.
    if (!dustMuzzle) {
        engine::GameObject* go = dustMuzzlePrefab.Instantiate(point->position(), point);
        if (go) {
            go->transform()->SetRotation(point->rotation());
            dustMuzzle = go->GetComponent<BaseMuzzle>();
        }
    }
    if (BaseMuzzle* m = dustMuzzle.get()) m->Active();
}

// ---------------------------------------------------------------- marines

engine::Coroutine BossSubmarine::MarineWave() {
    isSpawningMarines = true;
    const SO_BossSubmarineStats* a = Asset();
    const int count = a ? (IsRage() ? a->RageNumberOfMarine() : a->NumberOfMarine()) : 0;
    // The pause also follows the last marine, so isSpawningMarines covers that time too.
    for (int i = 0; i < count; ++i) {
        SpawnMarine();
        co_await engine::WaitForSeconds{delaySpawnMarine};
    }
    // Lowered before the count is checked: from here on, a death in OnUnitDie may move the loop
    // forward.
    isSpawningMarines = false;
    PlayAnimationIdle();
    // Drop what is no longer out (put away some other way).
    std::erase_if(activeMarines, [](const auto& e) {
        EnemyMarine* m = e.second.get();
        return !m || m->isDead || !m->gameObject()->activeInHierarchy();
    });
    // Only a marine death bringing the count to one goes on; a wave that
    // ends with one marine or none would wait for ever, so it goes on now.
    if (activeMarines.size() <= 1) {
        nextAction = BossMarineAction::Rocket;
        CheckEnableGore();
    }
}

void BossSubmarine::SpawnMarine() {
    if (!soundMarineAppear.empty()) {
        // The empty check above matters: with no clips the upper bound would be -1 and the index
        // invalid.
        const int pick = engine::Random::Range(0, static_cast<int>(soundMarineAppear.size()) - 1);
        PlaySfx(soundMarineAppear[static_cast<size_t>(pick)]);
    }
    EnemyMarine* marine = nullptr;
    if (PoolingController::Exists()) marine = PoolingController::Instance()->poolEnemyMarine.New();
    if (!marine) {
        engine::GameObject* go = marinePrefab.Instantiate();
        marine = go ? go->GetComponent<EnemyMarine>() : nullptr;
        if (!marine) {
            DebugCustom::LogError("[BossSubmarine] No marine template: " + marinePrefab.path);
            if (go) engine::GameObject::Destroy(go);
            return;
        }
    }
    // Set before Active, so it is already in place when activation runs.
    marine->isInvisibleWhenActive = true;
    const SO_BossSubmarineStats* a = Asset();
    const int marineLevel = a ? (IsRage() ? a->RageMarineLevel() : a->MarineLevel()) : 1;
    engine::Transform* point = marineSpawnPoint ? marineSpawnPoint.get() : transform();
    const engine::Vector3 p = point->position();
    marine->Active(marineLevel, {p.x, p.y}, underWaterPosY);
    if (GameController::Exists()) {
        GameController* gc = GameController::Instance();
        marine->SetTarget(gc->Player());
        gc->AddUnit(marine->gameObject(), marine);
    }
    activeMarines[marine->gameObject()] = marine;
}

void BossSubmarine::OnUnitDie(BaseUnit* unit) {
    if (!unit || isDead) return;
    auto it = activeMarines.find(unit->gameObject());
    // The event is posted for other units too; one that is not a listed marine must not affect the
    // loop.
    if (it == activeMarines.end()) return;
    activeMarines.erase(it);
    // Testing for exactly one fires once per wave: three marines falling to two does nothing, two
    // to one arms rockets, and one to zero is ignored because rockets are already on their way. A
    // survivor counts towards the next wave's total.
    if (activeMarines.size() == 1 && !isSpawningMarines) {
        nextAction = BossMarineAction::Rocket;
        CheckEnableGore();
    }
}

void BossSubmarine::OnRubberBoatTriggerWater(engine::Vector3 splash) {
    // Once dead its marines are put away: a splash in the death's slow
    // motion must not hurt them nor post their deaths.
    if (isDead) return;
    // Targets are gathered first and hurt afterwards. A killing hit can post a death that reaches
    // OnUnitDie, which erases from activeMarines and would break a loop still walking it.
    std::vector<EnemyMarine*> hit;
    hit.reserve(activeMarines.size());
    for (auto& [obj, ref] : activeMarines) {
        EnemyMarine* m = ref.get();
        if (!m || !m->gameObject()->activeInHierarchy()) continue;
        // For a splash at (4, 0), a marine at (5, 1) is hit, being 1 away on both axes; one at
        // (5.5, 0) is 1.5 away sideways, beyond 1.2, and is missed.
        const engine::Vector3 p = m->transform()->position();
        // Both ways: a splash far below a marine is no splash on it.
        if (std::fabs(p.x - splash.x) <= kSplashHalfWidth && std::fabs(splash.y - p.y) <= kSplashHalfHeight)
            hit.push_back(m);
    }
    for (EnemyMarine* m : hit) m->TakeDamage(static_cast<float>(engine::Random::Range(100, 149)));
}

// ---------------------------------------------------------------- animation and death

void BossSubmarine::HandleAnimationEvent(engine::TrackEntry*, const engine::SkeletonEvent& e) {
    // A shot animation cut short by death releases nothing.
    if (isDead) return;
    if (e.name == eventShootRocket)
        ShootRocket();
    else if (e.name == eventShootTorpedo)
        ShootTorpedo();
}

void BossSubmarine::HandleAnimationCompleted(engine::TrackEntry* entry) {
    BaseEnemy::HandleAnimationCompleted(entry);
    if (!entry || isDead) return;
    const std::string& name = entry->animationName();
    // Only the two lead-in animations need handling here; the shooting animations are timed by the
    // coroutines that play them.
    if (name == animIdleToRocket)
        StartCoroutine(RocketVolley());
    else if (name == animSpawn)
        StartCoroutine(MarineWave());
}

void BossSubmarine::StartDie() {
    // Killing the tweens first stops a rise or charge from moving the dying boss. The return tween
    // that would have hidden the charge box then never completes, so the box is hidden here.
    engine::Tween::Kill(this);
    if (BossSubmarineColliderGore* gore = colliderGore.get()) gore->gameObject()->SetActive(false);
    BaseEnemy::StartDie();
    EventDispatcher::Instance()->PostEvent(EventID::BossSubmarineDie, this);
    // The marines put themselves away without a death: none stays listed.
    activeMarines.clear();
}
