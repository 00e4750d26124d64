/*
 * Lets learned skill nodes change what the base hero does: the stat, attack, healing and grenade
 * overrides start from a base figure and adjust it by the node's value, mostly read as a
 * percentage. A hit that is not blocked goes through PrepareDamage, ApplyDamage and AfterDamage,
 * which may start regeneration. Active skills arrive as events subscribed in Start; each handler
 * clears its ready flag, then starts an effect routine beside the shared cool-down routine that
 * sets the flag again. TakeDamage and the shield routine meet in isImmortal and isReflect.
 */
#include "player/Dudod_0.h"

#include <algorithm>
#include <cmath>

#include "battle/CameraFollow.h"
#include "battle/GameController.h"
#include "battle/PoolingController.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "player/SkillTreeDudod_0.h"

#if __has_include("weapons/BombSupportSkill.h")
#define DUDOD0_HAS_BOMB 1
#include "weapons/BombSupportSkill.h"
#else
// Without the bomb header the file still builds: ReleaseBomb counts its calls but spawns nothing.
#define DUDOD0_HAS_BOMB 0
#endif

#include "hud/UIController.h"

REGISTER_COMPONENT(Dudod_0)

// The scene's service of that kind, without making one.
template <class T>
T* Live() {
    // The search can also come back empty, so callers test the result, and routines ask again
    // after a wait because the object may have gone meanwhile.
    return T::Exists() ? T::Instance() : engine::World::Get().FindObjectOfType<T>();
}

namespace {
constexpr engine::Color kGray{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kYellow{1, 0.92f, 0.016f, 1};
}  // namespace

// Null when there is no tree or it is of another kind, so each caller checks before reading nodes.
SkillTreeDudod_0* Dudod_0::Skills() const { return dynamic_cast<SkillTreeDudod_0*>(skillTree.get()); }

// A missing node counts as not learned, which lets callers pass an unset reference.
bool Dudod_0::Learned(const BaseSkill* skill) { return skill && skill->IsLearned(); }

// Divides by the step and rounds up, so a value of 1 gives 3.33 and thus 4 bombs. The negated test
// also sends NaN to 0, before the cast to int.
int Dudod_0::BombCount(float value) {
    if (!(value > 0)) return 0;
    // The epsilon keeps 3 / 0.3 at 10 despite the float error.
    return static_cast<int>(std::ceil(value / kBombStep - 1e-4f));
}

// ---------------------------------------------------------------- life cycle

void Dudod_0::Renew() {
    // Clears the shield flag and the rage look, but leaves the ready flags alone: a cool-down
    // still running sets its own flag when it ends.
    Dudod::Renew();
    isReflect = false;
    if (effectRage) effectRage->SetActive(false);
    ActiveSkinRage(false);
}

void Dudod_0::Start() {
    Dudod::Start();
    // The skill nodes post these events from Excute, so node and hero need no direct link; the
    // handlers ignore the sender.
    EventDispatcher* bus = EventDispatcher::Instance();
    using S = EventDispatcher::Sender;
    bus->RegisterListener(
        EventID::ActiveReflectShield, [this](S) { ActiveReflectShield(); }, this);
    bus->RegisterListener(
        EventID::ActiveBomb, [this](S) { ActiveBomb(); }, this);
    bus->RegisterListener(
        EventID::ActiveRage, [this](S) { ActiveRage(); }, this);
}

void Dudod_0::ActiveSkinRage(bool isActive) {
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetSkin(isActive ? skinRage : skinDefault);
}

// ---------------------------------------------------------------- damage

bool Dudod_0::PrepareDamage(float& damage) {
    SkillTreeDudod_0* tree = Skills();
    // The roll comes first, and an evaded hit returns false, so the caller skips the damage text,
    // the health loss and AfterDamage.
    if (tree && Learned(tree->evade.get()) && engine::Random::Range(1, 100) <= tree->evade->value) {
        ShowText("EVADE", kGray);
        return false;
    }
    // The clamp keeps the cut between nothing and the whole hit, so damage can neither grow nor
    // turn negative here. A value of 25 takes a hit of 80 down to 60.
    if (tree && Learned(tree->reduceDamageTaken.get()))
        damage -= damage * std::clamp(tree->reduceDamageTaken->value / 100.0f, 0.0f, 1.0f);
    return true;
}

void Dudod_0::AfterDamage() {
    // ApplyDamage has already run, so the hit may have killed him; a dead hero starts no
    // regeneration.
    if (isDead) return;
    SkillTreeDudod_0* tree = Skills();
    if (HpPercent() <= kLowHpAlarm && tree && Learned(tree->recoverAtLowHP.get()) && isReadyRegen) {
        // Cleared before the routine starts, so further hits at low health cannot start a second
        // one; CoroutineRegen sets it again.
        isReadyRegen = false;
        StartCoroutine(CoroutineRegen());
    }
}

void Dudod_0::TakeDamage(const AttackData& attackData) {
    if (isDead || attackData.IsAttackerDead()) return;
    // Immortality is tested before evade and reduction, so a blocked hit is neither rolled nor
    // reduced.
    if (isImmortal) {
        ShowText("BLOCK", kYellow);
        if (isReflect) {
            if (BaseUnit* attacker = attackData.attacker.get()) {
                // Taken from the full incoming damage: a blocked hit of 200 sends 30 back, with
                // the hero as the attacker.
                const float share = kReflectShare * attackData.damage;
                attacker->TakeDamage(AttackData(this, share, 0, false, WeaponType::NormalGun, -1,
                                                {DebuffData(DebuffType::Reflect, 0, share)}));
            }
        }
        return;
    }
    // The record arrives const, so the reduction works on a copy and the caller's damage stays
    // unchanged.
    AttackData hit = attackData;
    if (!PrepareDamage(hit.damage)) return;
    ShowTextDamageTaken(hit);
    ApplyDamage(hit.damage, true);
    AfterDamage();
}

// This form carries no attacker, so a block here has nobody to reflect to.
void Dudod_0::TakeDamage(float damage) {
    if (isDead) return;
    if (isImmortal) {
        ShowText("BLOCK", kYellow);
        return;
    }
    if (!PrepareDamage(damage)) return;
    ShowTextDamageTaken(damage);
    ApplyDamage(damage, false);
    AfterDamage();
}

engine::Coroutine Dudod_0::CoroutineRegen() {
    SkillTreeDudod_0* tree = Skills();
    // Health per tick, fixed once at the start: 1000 max health and a value of 4 give 40 a tick,
    // 200 over the five ticks.
    const float heal = stats.maxHp * (tree ? ValueOf(tree->recoverAtLowHP.get()) : 0.0f) / 100.0f;
    for (int i = 0; i < kRegenTicks; ++i) {
        RestoreHP(heal, false);
        co_await engine::WaitForSeconds{1};
    }
    // The cool-down begins after the last tick's wait, so with the defaults regeneration is ready
    // again about 65 seconds after it began.
    for (int i = 0; i < cooldownRegen; ++i) co_await engine::WaitForSeconds{1};
    isReadyRegen = true;
}

// ---------------------------------------------------------------- stats and records

void Dudod_0::CalculateBaseStatsIncrease() {
    Dudod::CalculateBaseStatsIncrease();
    SkillTreeDudod_0* tree = Skills();
    if (!tree || !baseStats) return;
    // Both bonuses are shares of the base stats, not of the running ones, so they do not compound
    // with other bonuses. Base health 1000 and a value of 10 add 100.
    if (Learned(tree->increaseHP.get()))
        stats.AdjustStats(baseStats->HP() * tree->increaseHP->value / 100.0f, StatsType::MaxHp);
    if (Learned(tree->increaseSpeed.get()))
        stats.AdjustStats(baseStats->MoveSpeed() * tree->increaseSpeed->value / 100.0f, StatsType::MoveSpeed);
}

AttackData Dudod_0::GetGunAttackData() {
    AttackData hit = Dudod::GetGunAttackData();
    SkillTreeDudod_0* tree = Skills();
    if (!tree) return hit;
    // The weapon type in the base record picks the bonus, so at most one of the two applies;
    // damage 40 with a value of 25 becomes 50.
    if (hit.weapon == WeaponType::NormalGun && Learned(tree->increaseNormalGunDamage.get()))
        hit.damage *= 1 + tree->increaseNormalGunDamage->value / 100.0f;
    if (hit.weapon == WeaponType::SpecialGun && Learned(tree->increaseSpecialGunDamage.get()))
        hit.damage *= 1 + tree->increaseSpecialGunDamage->value / 100.0f;
    // Added whatever the gun type; the hit only carries the debuff, and its damage is not raised
    // here.
    if (Learned(tree->increaseDamageUnitMuchHP.get()))
        hit.debuffs.Add(DebuffData(DebuffType::TakeMoreDamageWhenHighHP, 0, tree->increaseDamageUnitMuchHP->value));
    return hit;
}

AttackData Dudod_0::GetMeleeWeaponAttackData() {
    AttackData hit = Dudod::GetMeleeWeaponAttackData();
    SkillTreeDudod_0* tree = Skills();
    if (tree && Learned(tree->increaseMeleeWeaponDamage.get()))
        hit.damage *= 1 + tree->increaseMeleeWeaponDamage->value / 100.0f;
    return hit;
}

AttackData Dudod_0::GetGrenadeAttackData(BaseGrenade* grenade) {
    AttackData hit = Dudod::GetGrenadeAttackData(grenade);
    SkillTreeDudod_0* tree = Skills();
    // The value goes in as the stun's duration, and the grenade's damage stays as the base set it.
    if (tree && Learned(tree->grenadeStun.get()))
        hit.debuffs.Add(DebuffData(DebuffType::Stun, tree->grenadeStun->value, 0));
    return hit;
}

float Dudod_0::GetReviveImmortalDuration() {
    SkillTreeDudod_0* tree = Skills();
    // The node's value replaces the base duration rather than adding to it.
    if (tree && Learned(tree->increaseImmortalDuration.get())) return tree->increaseImmortalDuration->value;
    return Dudod::GetReviveImmortalDuration();
}

void Dudod_0::RestoreHP(float value, bool isFromItemDrop) {
    if (!isFromItemDrop) {
        Dudod::RestoreHP(value, false);
        return;
    }
    // For a drop the passed value is discarded: it heals half the missing health, but at least
    // 500. At 1000 of 3000 health that is 1000, and a bonus of 20 makes it 1200.
    value = std::max((stats.maxHp - stats.hp) * 0.5f, 500.0f);
    SkillTreeDudod_0* tree = Skills();
    if (tree && Learned(tree->bonusItemHealthValue.get())) value *= 1 + tree->bonusItemHealthValue->value / 100.0f;
    Dudod::RestoreHP(value, false);
}

engine::Coroutine Dudod_0::CoroutineCooldownGrenade(float cooldown) {
    SkillTreeDudod_0* tree = Skills();
    // Only the length changes, a value of 20 turning 10 seconds into 8; the base routine does the
    // waiting.
    if (tree && Learned(tree->decreaseCooldownGrenade.get()))
        cooldown *= 1 - tree->decreaseCooldownGrenade->value / 100.0f;
    co_await Dudod::CoroutineCooldownGrenade(cooldown);
}

void Dudod_0::OnFinishStage(float delayEndGame) {
    Dudod::OnFinishStage(delayEndGame);
    // The tree is read when the delayed call runs, not when the stage finishes.
    Invoke("VictoryBonus", delayEndGame, [this] {
        SkillTreeDudod_0* tree = Skills();
        if (!tree) return;
        EventDispatcher* bus = EventDispatcher::Instance();
        if (Learned(tree->bonusCoin.get())) bus->PostEvent(EventID::BonusCoinCollected, this, tree->bonusCoin->value);
        if (Learned(tree->bonusExp.get())) bus->PostEvent(EventID::BonusExpWin, this, tree->bonusExp->value);
    });
}

// ---------------------------------------------------------------- active skills

void Dudod_0::ActiveReflectShield() {
    SkillTreeDudod_0* tree = Skills();
    if (!isReadyReflect || !tree || !Learned(tree->createReflectShield.get())) return;
    isReadyReflect = false;
    // The cast drops fractions, so a value of 7.5 shields for 7 seconds. The cool-down starts at
    // the same moment and therefore includes the shield time.
    StartCoroutine(CoroutineReflect(static_cast<int>(tree->createReflectShield->value)));
    StartCoroutine(CoroutineSkillCooldown(cooldownReflect, &isReadyReflect));
}

engine::Coroutine Dudod_0::CoroutineReflect(int seconds) {
    isImmortal = true;
    isReflect = true;
    if (effectImmortal) effectImmortal->SetActive(true);
    for (int left = seconds; left > 0; --left) co_await engine::WaitForSeconds{1};
    // A won stage stays immortal to its end.
    if (!Live<GameController>() || !Live<GameController>()->IsStageFinished()) isImmortal = false;
    isReflect = false;
    if (effectImmortal) effectImmortal->SetActive(false);
}

void Dudod_0::ActiveBomb() {
    SkillTreeDudod_0* tree = Skills();
    if (!isReadyBomb || !tree || !Learned(tree->activeBomb.get())) return;
    isReadyBomb = false;
    StartCoroutine(CoroutineBomb(tree->activeBomb->value));
    StartCoroutine(CoroutineSkillCooldown(cooldownBomb, &isReadyBomb));
}

engine::Coroutine Dudod_0::CoroutineBomb(float value) {
    // A value of 3 makes 10 bombs; the first falls at once and the rest follow bombInterval apart.
    const int count = BombCount(value);
    for (int i = 0; i < count; ++i) {
        ReleaseBomb();
        co_await engine::WaitForSeconds{bombInterval};
    }
}

void Dudod_0::ReleaseBomb() {
    // Counts calls, not bombs: it rises even when the view edges are unknown and nothing is
    // spawned.
    ++bombsReleased_;
    float left = 0, right = 0, bottom = 0, top = 0;
    if (!Live<GameController>() || !Live<GameController>()->GetViewEdges(left, right, bottom, top)) return;
    // A random spot across the view's width, 1.5 units above its top edge, so the bomb starts out
    // of sight.
    const engine::Vector3 at{engine::Random::Range(left, right), top + 1.5f, 0};
    const float damage = engine::Random::Range(50.0f, 80.0f);
#if DUDOD0_HAS_BOMB
    BombSupportSkill* bomb =
        Live<PoolingController>() ? Live<PoolingController>()->poolBombSupportSkill.New() : nullptr;
    // The pool is tried first; the prefab is instantiated only when there is no pool or it hands
    // back nothing.
    if (!bomb) {
        engine::GameObject* obj = bombPrefab.Instantiate();
        bomb = obj ? obj->GetComponent<BombSupportSkill>() : nullptr;
    }
    if (bomb) bomb->Active(at, damage, nullptr);
#else
    (void)at, (void)damage;
#endif
}

void Dudod_0::ActiveRage() {
    SkillTreeDudod_0* tree = Skills();
    if (!isReadyRage || !tree || !Learned(tree->rage.get())) return;
    isReadyRage = false;
    // The value becomes a fraction, 30 giving 0.3, and the routine uses that same number to add
    // and later remove the bonus.
    StartCoroutine(CoroutineRage(tree->rage->value / 100.0f));
    StartCoroutine(CoroutineSkillCooldown(cooldownRage, &isReadyRage));
}

engine::Coroutine Dudod_0::CoroutineRage(float percent) {
    isRage = true;
    if (effectRage) {
        // Off and then on, so an effect that is still active starts over.
        effectRage->SetActive(false);
        effectRage->SetActive(true);
    }
    ActiveSkinRage(true);
    IncreaseStats(percent);
    for (int left = kRageSeconds; left > 0; --left) {
        co_await engine::WaitForSeconds{1};
        // Death is noticed at the next one-second step; leaving by break rather than return lets
        // the clean-up below still run.
        if (isDead) break;
    }
    isRage = false;
    if (effectRage) effectRage->SetActive(false);
    ActiveSkinRage(false);
    RemoveStatsBonus(percent);
}

// Adds the three modifiers before one ReloadStats, so the stats are rebuilt with all of them in
// place.
void Dudod_0::IncreaseStats(float percent) {
    AddModifier({StatsType::Damage, ModifierType::AddPercentBase, percent});
    AddModifier({StatsType::AttackTimePerSecond, ModifierType::AddPercentBase, percent});
    AddModifier({StatsType::CriticalRate, ModifierType::AddPercentBase, percent});
    ReloadStats();
}

// Must mirror IncreaseStats in stat, type and percent; a modifier added there but not listed here
// would outlast the rage.
void Dudod_0::RemoveStatsBonus(float percent) {
    RemoveModifier({StatsType::Damage, ModifierType::AddPercentBase, percent});
    RemoveModifier({StatsType::AttackTimePerSecond, ModifierType::AddPercentBase, percent});
    RemoveModifier({StatsType::CriticalRate, ModifierType::AddPercentBase, percent});
    ReloadStats();
}

// The flag is written after the last wait, so it must outlive the routine; the callers pass
// members of the hero.
engine::Coroutine Dudod_0::CoroutineSkillCooldown(int cooldown, bool* ready) {
    UIController* ui = Live<UIController>();
    if (ui) ui->EnableSkill(false);
    for (int timer = 0; timer < cooldown; ++timer) {
        if ((ui = Live<UIController>())) {
            // At second 15 of 60 the fill is 0.25 and the text 45. A cool-down of 0 skips the
            // loop, so it never divides by zero.
            ui->SetCooldownSkill(std::clamp(static_cast<float>(timer) / cooldown, 0.0f, 1.0f));
            ui->SetTextCooldownSkill(cooldown - timer);
        }
        co_await engine::WaitForSeconds{1};
    }
    if ((ui = Live<UIController>())) ui->EnableSkill(true);
    *ready = true;
}
