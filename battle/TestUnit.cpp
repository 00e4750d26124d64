/*
 * Both forms of TakeDamage end in Hurt, which records the hit, lowers hp and, at zero, kills the
 * unit and posts UnitDie. A hit that carries a record first passes through ApplyDebuffs on a
 * private copy, so raised damage never reaches the caller's record. Renew clears the counters for
 * the next use.
 */
#include "battle/TestUnit.h"

#include "battle/UnitDieData.h"
#include "core/EventDispatcher.h"
#include "data/StatAssetCache.h"

REGISTER_COMPONENT(TestUnit)

void TestUnit::LoadScriptableObject() {
    baseStats = SO_BaseUnitStats::Load(StatAssetCache::FormatPath(statsPathFormat, {level}));
}

void TestUnit::ApplyDebuffs(AttackData& attackData) {
    for (const DebuffData& debuff : attackData.debuffs) {
        switch (debuff.type) {
            case DebuffType::TakeMoreDamageWhenHighHP:
                // The debuff's damage is a percentage: 50 turns a hit of 20 into 30, and a second
                // such debuff makes it 45. Hp is read before this hit is taken off.
                if (HpPercent() >= 0.5f) attackData.damage *= 1 + debuff.damage / 100;
                break;
            case DebuffType::Stun: GetStun(debuff.duration); break;
            default: break;
        }
    }
}

void TestUnit::TakeDamage(const AttackData& attackData) {
    if (isImmortal || isDead || attackData.IsAttackerDead()) return;
    AttackData own = attackData;
    ApplyDebuffs(own);
    Hurt(own.damage, &own);
}

void TestUnit::TakeDamage(float damage) {
    if (isImmortal || isDead) return;
    Hurt(damage, nullptr);
}

void TestUnit::Hurt(float damage, const AttackData* attackData) {
    lastDamageTaken = damage;
    ++hitsTaken;
    if (attackData) {
        const auto kind = static_cast<size_t>(attackData->weapon);
        // A kind outside the six slots counts in the totals only.
        if (kind < hitsBy.size()) {
            lastDamageBy[kind] = damage;
            ++hitsBy[kind];
        }
    }
    if (damage > 0) {
        if (attackData)
            ShowTextDamageTaken(*attackData);
        else
            ShowTextDamageTaken(damage);
        stats.AdjustStats(-damage, StatsType::Hp);
    }
    UpdateHealthBar(true);
    // AdjustStats stops hp at 0, so a lethal hit lands exactly there.
    if (stats.hp <= 0) {
        Die();
        UnitDieData data(this, attackData ? std::optional<AttackData>(*attackData) : std::nullopt);
        EventDispatcher::Instance()->PostEvent(EventID::UnitDie, this, data);
    }
}

void TestUnit::GetStun(float duration) {
    // A stun during a stun is ignored; it does not extend the first.
    if (isStun) return;
    isStun = true;
    Invoke("RecoverStun", duration, [this] { isStun = false; });
}

void TestUnit::Renew() {
    BaseUnit::Renew();
    lastDamageTaken = 0;
    hitsTaken = 0;
    lastDamageBy = {};
    hitsBy = {};
}
