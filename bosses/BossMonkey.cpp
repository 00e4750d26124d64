/*
 * Runs the ape boss as a chain of delayed attacks. Arm raises one attack flag after a short wait,
 * UnitUpdate calls Attack, which lowers the flag and starts an animation, and the end of that
 * animation picks the next step from nextAction. The slam hands over to the spike trap through an
 * event and the chain waits for the trap's end event. The roar starts a coroutine that sends out
 * minions, and EndCall resumes the chain. A step that fails to lead to the next one leaves the ape
 * idle, so each new branch must arm something.
 */
#include "bosses/BossMonkey.h"

#include <algorithm>

#include "battle/CameraFollow.h"
#include "battle/EffectController.h"
#include "battle/GameController.h"
#include "battle/PoolingController.h"
#include "battle/UnitDieData.h"
#include "bosses/BossHud.h"
#include "bosses/BossMonkeyMinion.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "data/StatAssetCache.h"
#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "hud/HudBoss.h"
#include "hud/UIController.h"
#include "weapons/StoneBossMonkey.h"

REGISTER_COMPONENT(BossMonkey)

namespace {
// Null without a UI or a boss panel, so callers must test the result.
HudBoss* Hud() {
    UIController* ui = UIController::Exists() ? UIController::Instance() : nullptr;
    return ui ? ui->hudBoss.get() : nullptr;
}
}  // namespace

// Must be called before the first roar: SpawnMinions hands these points to each minion it makes.
void BossMonkey::SetPoints(engine::Vector2 spawnPoint, engine::Vector2 mostLeftPoint, engine::Vector2 mostRightPoint) {
    minionSpawnPoint = spawnPoint;
    minionMostLeftPoint = mostLeftPoint;
    minionMostRightPoint = mostRightPoint;
}

void BossMonkey::LoadScriptableObject() {
    // The level fills the placeholder, so level 3 loads the asset ending in lv3. Both pointers
    // share one object: monkeyStats gives the tier values, baseStats serves the base class.
    monkeyStats = SO_BaseUnitStats::LoadAs<SO_BossMonkeyStats>(StatAssetCache::FormatPath(kStatsPath, {level}));
    baseStats = monkeyStats;
}

void BossMonkey::Start() {
    BaseEnemy::Start();
    EventDispatcher* bus = EventDispatcher::Instance();
    // The hit is remembered here and used when the rain ends, where it decides between a stone and
    // a second slam.
    bus->RegisterListener(
        EventID::BossMonkeySpikeHitPlayer, [this](EventDispatcher::Sender) { isSpikeHitPlayer = true; }, this);
    bus->RegisterListener(
        EventID::BossMonkeySpikeTrapEnd, [this](EventDispatcher::Sender) { OnSpikeTrapEnd(); }, this);
    bus->RegisterListener<UnitDieData>(
        EventID::UnitDie, [this](EventDispatcher::Sender, UnitDieData& d) { OnUnitDie(d); }, this);
    activeMinions.reserve(8);
}

void BossMonkey::Renew() {
    // A boss is always a fresh copy: only what a fight needs is set here.
    BaseUnit::Renew();
    isFinalBoss = true;
    // The body stays off until AppearDone, so the ape cannot be touched during its entrance.
    if (engine::Collider2D* body = bodyCollider.get()) body->SetEnabled(false);
    isReadyAttack = false;
    isEffectMeleeWeapon = false;
    target = nullptr;
    transform()->SetParent(nullptr, true);
    UpdateTransformPoints();
    UpdateHealthBar(false);
}

void BossMonkey::UpdateHealthBar(bool) {
    if (HudBoss* hud = Hud()) {
        BossHud::EnsureIcon(hud, id);
        hud->SetIconBoss(id);
        hud->UpdateHP(HpPercent());
    }
}

// ---------------------------------------------------------------- tiers

int BossMonkey::Tier() const {
    // The bounds belong to the better tier: 650 of 1000 health is tier 0, 649 is tier 1, 350 is
    // still tier 1 and 349 is tier 2.
    const float hp = HpPercent();
    if (hp >= 0.65f) return 0;
    if (hp >= 0.35f) return 1;
    return 2;
}

float BossMonkey::TierStoneDamage() const {
    const SO_BossMonkeyStats* s = monkeyStats.get();
    if (!s) return 0;
    // Tier indexes this array, so the order must stay full, below 65 %, below 35 %. TierMinions
    // relies on the same order.
    const float v[] = {s->StoneDamage(), s->Hp65_StoneDamage(), s->Hp35_StoneDamage()};
    return v[Tier()];
}

DropSpikeData BossMonkey::TierSpikeRain() {
    DropSpikeData d;
    d.boss = this;
    const SO_BossMonkeyStats* s = monkeyStats.get();
    // Without stats the record carries the boss and its default values.
    if (!s) return d;
    switch (Tier()) {
        case 0:
            d.numberSpikes = s->NumberSpikes();
            d.spikeDamage = s->SpikeDamage();
            d.spikeDropSpeed = s->SpikeSpeed();
            d.spikeDelay = s->SpikeDelay();
            break;
        case 1:
            d.numberSpikes = s->Hp65_NumberSpikes();
            d.spikeDamage = s->Hp65_SpikeDamage();
            d.spikeDropSpeed = s->Hp65_SpikeSpeed();
            d.spikeDelay = s->Hp65_SpikeDelay();
            break;
        default:
            d.numberSpikes = s->Hp35_NumberSpikes();
            d.spikeDamage = s->Hp35_SpikeDamage();
            d.spikeDropSpeed = s->Hp35_SpikeSpeed();
            d.spikeDelay = s->Hp35_SpikeDelay();
            break;
    }
    return d;
}

int BossMonkey::TierMinions() const {
    const SO_BossMonkeyStats* s = monkeyStats.get();
    if (!s) return 0;
    const int v[] = {s->NumberMinions(), s->Hp65_NumberMinions(), s->Hp35_NumberMinions()};
    return v[Tier()];
}

// ---------------------------------------------------------------- frame

void BossMonkey::UnitUpdate() {
    // The order matters when the last minion vanishes: PruneMinions may end the call and arm a new
    // attack, which clears isReadyAttack, so Attack is skipped in that frame.
    if (isDead) return;
    if (flagMovingEntrance) Entrance();
    if (isCalling || flagChangeStateAfterSpawn) PruneMinions();
    if (isReadyAttack) Attack();
}

void BossMonkey::Entrance() {
    // Lowered first so that the sound, shake and move start once and not in every frame.
    flagMovingEntrance = false;
    PlaySound(soundAppear);
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(0, appear, false);
    if (CameraFollow* cam = CameraFollow::Find()) cam->AddShake(1, 1.5f);
    // The move has no completion handler; the fight starts when the appear animation ends.
    engine::Tween::Move(transform(), basePosition, kEntranceTime).SetEase(engine::Ease::Linear);
}

void BossMonkey::AppearDone() {
    if (engine::Collider2D* body = bodyCollider.get()) body->SetEnabled(true);
    // The fight starts here, as for the other final bosses (the stage's
    // boss timer counts from it).
    EventDispatcher::Instance()->PostEvent(EventID::FinalBossStart, this);
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(0, idle, false);
    // Makes the opening two stones followed by a slam. It is read when the second throw has
    // finished.
    nextAction = NextAction::DropSpike;
    ActiveStone(2);
}

void BossMonkey::Arm(bool stone, bool spike, bool spawn) {
    // Blocks Attack during the wait. The three flags are then set together, so exactly one of them
    // is up when isReadyAttack returns.
    isReadyAttack = false;
    PlayAnimationIdle();
    StartCoroutine(DelayAction(
        [this, stone, spike, spawn] {
            // The ape may have died during the wait.
            if (isDead) return;
            flagStone = stone;
            flagSpike = spike;
            flagSpawn = spawn;
            isReadyAttack = true;
            ActiveSoundIdle(false);
        },
        engine::WaitForSeconds{kArmWait}));
}

// Resets the count so that HandleAnimationCompleted can compare finished throws with the number
// wanted.
void BossMonkey::ActiveStone(int numberStone) {
    totalStone = numberStone;
    countStone = 0;
    Arm(true, false, false);
}

void BossMonkey::ActiveSpike() { Arm(false, true, false); }

void BossMonkey::ActiveSpawn() { Arm(false, false, true); }

// Called in every frame while isReadyAttack is true. Each flag is lowered before its animation
// starts, so one arming gives one attack; with no flag up nothing happens.
void BossMonkey::Attack() {
    if (flagStone) {
        flagStone = false;
        PlayAnimationThrow();
    } else if (flagSpike) {
        flagSpike = false;
        PlayAnimationSlam();
    } else if (flagSpawn) {
        flagSpawn = false;
        PlayAnimationRoar();
    }
}

// ---------------------------------------------------------------- animation

void BossMonkey::PlayAnimationIdle() {
    BaseEnemy::PlayAnimationIdle();
    ActiveSoundIdle(true);
}

void BossMonkey::ActiveSoundIdle(bool isActive) {
    engine::AudioSource* source = audioSource.get();
    if (!source) return;
    if (isActive) {
        // A set clip marks the loop as running, so repeated idle calls do not restart it. Stopping
        // clears the clip, which lets the next idle start it again.
        if (source->clip() || !soundIdle) return;
        source->SetClip(soundIdle);
        source->SetLoop(true);
        source->Play();
    } else {
        source->Stop();
        source->SetClip(nullptr);
    }
}

void BossMonkey::PlayAnimationThrow() {
    PlaySound(soundThrowStone);
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(0, throwStone, false);
}

void BossMonkey::PlayAnimationSlam() {
    PlaySound(soundSpawn);
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(0, groundSlam, false);
}

void BossMonkey::PlayAnimationRoar() {
    PlaySound(soundSpawn);
    if (CameraFollow* cam = CameraFollow::Find()) cam->AddShake(0.2f, 2);
    // Both roars lead to the same result: HandleAnimationCompleted accepts either name.
    const int pick = engine::Random::Range(0, 1);
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get())
        anim->SetAnimation(0, pick == 0 ? roar1 : roar2, false);
}

void BossMonkey::HandleAnimationEvent(engine::TrackEntry*, const engine::SkeletonEvent& e) {
    if (isDead) return;
    // The stone leaves on the event inside the throw animation, while the throw is counted when
    // the animation ends. A throw without a live target therefore still counts and the chain goes
    // on.
    if (e.name == eventThrowStone) {
        ThrowStoneNow();
    } else if (e.name == eventSlam) {
        if (engine::Transform* p = spawnSlamSmokePoint.get())
            EffectController::Instance()->SpawnParticleEffect(EffectObjectName::GroundSmoke, p->position());
        if (CameraFollow* cam = CameraFollow::Find()) cam->AddShake(0.2f, 0.3f);
    }
}

void BossMonkey::ThrowStoneNow() {
    BaseUnit* t = LiveTarget();
    if (!t) return;
    StoneBossMonkey* stone = nullptr;
    // The pool is tried first; the template is the fallback when there is no pool or it returns
    // nothing.
    if (PoolingController::Exists()) stone = PoolingController::Instance()->poolStoneBossMonkey.New();
    if (!stone) {
        engine::GameObject* go = stonePrefab.Instantiate();
        stone = go ? go->GetComponent<StoneBossMonkey>() : nullptr;
        if (!stone) {
            DebugCustom::LogError("[BossMonkey] Stone template has no stone: " + stonePrefab.path);
            // The copy is of no use without its stone component and would otherwise stay in the
            // scene.
            if (go) engine::GameObject::Destroy(go);
            return;
        }
    }
    // The damage is fixed at release: if the ape drops to a lower tier while the stone flies, this
    // stone keeps its value.
    const AttackData data(this, TierStoneDamage(), 0, false, WeaponType::NormalGun, -1);
    const engine::Vector3 centre = t->BodyCenterPoint()->position();
    engine::Transform* start = stoneStartPoint ? stoneStartPoint.get() : transform();
    stone->Launch(data, start, {centre.x, centre.y}, stoneDirection);
}

void BossMonkey::HandleAnimationCompleted(engine::TrackEntry* entry) {
    BaseEnemy::HandleAnimationCompleted(entry);
    if (!entry || isDead) return;
    const std::string& name = entry->animationName();
    if (name == appear) {
        AppearDone();
    } else if (name == throwStone) {
        ++countStone;
        // With two stones wanted, the first end gives 1 < 2 and raises flagStone again after a
        // second. Arm is not needed, because isReadyAttack is still true from the first throw. The
        // second end gives 2 and falls through to nextAction.
        if (countStone < totalStone) {
            StartCoroutine(DelayAction(
                [this] {
                    if (!isDead) flagStone = true;
                },
                engine::WaitForSeconds{kStoneGap}));
        } else if (nextAction == NextAction::SpawnMinions) {
            ActiveSpawn();
            // Cleared once used; OnSpikeTrapEnd or EndCall chooses the step after the next attack.
            nextAction = NextAction::None;
        } else if (nextAction == NextAction::DropSpike) {
            ActiveSpike();
            nextAction = NextAction::None;
        }
        PlayAnimationIdle();
    } else if (name == groundSlam) {
        PlayAnimationIdle();
        // The rain's tier is fixed here; hits during it change nothing.
        EventDispatcher::Instance()->PostEvent(EventID::BossMonkeySpikeTrapStart, this, TierSpikeRain());
    } else if (name == roar1 || name == roar2) {
        // The collider goes off and isCalling goes up before the coroutine starts, so there is no
        // moment of the call in which a hit counts.
        if (engine::Collider2D* body = bodyCollider.get()) body->SetEnabled(false);
        isCalling = true;
        PlayAnimationIdle();
        StartCoroutine(SpawnMinions());
    }
}

// ---------------------------------------------------------------- spikes and minions

void BossMonkey::OnSpikeTrapEnd() {
    // Decides what follows a rain. After the first one nextAction is None, so the minions are put
    // next: a rain that hit the hero leads to one stone and then the roar, a rain that missed
    // leads to a second slam. When that second rain ends, nextAction is SpawnMinions and the roar
    // comes at once.
    if (isDead) return;
    if (nextAction == NextAction::SpawnMinions) {
        ActiveSpawn();
        nextAction = NextAction::None;
        return;
    }
    nextAction = NextAction::SpawnMinions;
    if (isSpikeHitPlayer) {
        isSpikeHitPlayer = false;
        ActiveStone(1);
    } else {
        ActiveSpike();
    }
}

engine::Coroutine BossMonkey::SpawnMinions() {
    const int minionLevel = monkeyStats ? monkeyStats->LevelMinions() : 1;
    // Read once, so damage taken later cannot change the size of this call.
    const int count = TierMinions();
    for (int made = 0; made < count; ++made) {
        BossMonkeyMinion* minion = nullptr;
        if (PoolingController::Exists()) minion = PoolingController::Instance()->poolBossMonkeyMinion.New();
        if (!minion) {
            engine::GameObject* go = minionPrefab.Instantiate();
            minion = go ? go->GetComponent<BossMonkeyMinion>() : nullptr;
            if (!minion) {
                DebugCustom::LogError("[BossMonkey] Minion template has no minion: " + minionPrefab.path);
                if (go) engine::GameObject::Destroy(go);
                // Leaves the loop and not the coroutine: the lines after it must still run, or the
                // call would not end.
                break;
            }
        }
        minion->isInvisibleWhenActive = true;
        // The points go in before the minion's first update, which walks it to the place chosen
        // from them.
        minion->SetPoints(minionMostLeftPoint, minionMostRightPoint);
        minion->Active(minion->id, std::max(1, minionLevel), minionSpawnPoint);
        GameController* gc = GameController::Exists() ? GameController::Instance() : nullptr;
        minion->SetTarget(gc ? gc->Player() : nullptr);
        if (gc) gc->AddUnit(minion->gameObject(), minion);
        activeMinions.emplace_back(minion);
        // The gap also follows the last minion: three minions take 1.5 seconds before the call can
        // end.
        co_await engine::WaitForSeconds{kMinionGap};
    }
    // TakeDamage accepts hits again from here, but the body collider stays off until EndCall. The
    // second flag keeps UnitUpdate pruning and allows the call to end.
    isCalling = false;
    flagChangeStateAfterSpawn = true;
    // Minions that are already gone cannot end the call: it ends now.
    if (MinionsOut() == 0) EndCall();
}

// Catches minions that went away without a death event. The call ends here when the list goes from
// filled to empty; a list that was empty from the start is handled at the end of SpawnMinions.
void BossMonkey::PruneMinions() {
    const size_t before = activeMinions.size();
    std::erase_if(activeMinions, [](const engine::Ref<BossMonkeyMinion>& m) {
        return !m || m->isDead || !m->gameObject()->activeInHierarchy();
    });
    if (flagChangeStateAfterSpawn && before > 0 && activeMinions.empty()) EndCall();
}

int BossMonkey::MinionsOut() {
    std::erase_if(activeMinions, [](const engine::Ref<BossMonkeyMinion>& m) {
        return !m || m->isDead || !m->gameObject()->activeInHierarchy();
    });
    return static_cast<int>(activeMinions.size());
}

void BossMonkey::OnUnitDie(const UnitDieData& data) {
    if (isDead || !data.unit) return;
    auto it = std::find_if(activeMinions.begin(), activeMinions.end(),
                           [&](const engine::Ref<BossMonkeyMinion>& m) { return m.get() == data.unit; });
    if (it == activeMinions.end()) return;
    activeMinions.erase(it);
    // Once the whole batch is out, one death is enough: with three minions the first to die ends
    // the call while two are still listed. During spawning a death just shortens the list.
    if (flagChangeStateAfterSpawn) EndCall();
}

void BossMonkey::EndCall() {
    if (isDead) return;
    // Lowered first, so a later death among the remaining minions does not start a second chain
    // beside this one.
    flagChangeStateAfterSpawn = false;
    isCalling = false;
    if (engine::Collider2D* body = bodyCollider.get()) body->SetEnabled(true);
    // A 1 goes straight to the slam; otherwise two stones come first and the slam follows them.
    if (engine::Random::Range(0, 1) == 1) {
        ActiveSpike();
    } else {
        nextAction = NextAction::DropSpike;
        ActiveStone(2);
    }
}

// ---------------------------------------------------------------- damage and death

void BossMonkey::TakeDamage(const AttackData& attackData) {
    if (isCalling) return;
    BaseEnemy::TakeDamage(attackData);
}

void BossMonkey::TakeDamage(float damage) {
    // The plain overload needs the same guard, or damage given as a bare number would get through
    // during a call.
    if (isCalling) return;
    BaseEnemy::TakeDamage(damage);
}

void BossMonkey::StartDie() {
    // Stops an entrance move that may still be running on the dead ape.
    engine::Tween::Kill(transform());
    ActiveSoundIdle(false);
    isCalling = false;
    flagChangeStateAfterSpawn = false;
    BaseEnemy::StartDie();
    // Minions still in play put themselves away on this event, so the list can be dropped
    // afterwards.
    EventDispatcher::Instance()->PostEvent(EventID::BossMonkeyDie, this);
    activeMinions.clear();
}
