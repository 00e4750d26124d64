/*
 * Hands a weapon's stats to the unit that carries it and picks its attack sounds at random.
 */
#include "weapons/BaseWeapon.h"

#include "battle/BaseUnit.h"
#include "core/SoundManager.h"
#include "engine/Random.h"

void BaseWeapon::Init(int newLevel) { LoadOnce(newLevel); }

void BaseWeapon::ApplyOptions(BaseUnit* unit) {
    // Must come first, so the fields passed on below belong to the current level.
    Init(level);
    if (!unit) return;
    unit->stats.AdjustStats(damage, StatsType::Damage);
    unit->stats.AdjustStats(attackTimePerSecond, StatsType::AttackTimePerSecond);
    unit->stats.AdjustStats(criticalRate, StatsType::CriticalRate);
    unit->stats.AdjustStats(criticalDamageBonus, StatsType::CriticalDamageBonus);
}

engine::AudioClipPtr BaseWeapon::PickAttackSound() const {
    // An empty list would make the upper index below -1.
    if (attackSounds.empty()) return {};
    return attackSounds[engine::Random::Range(0, static_cast<int>(attackSounds.size()) - 1)];
}

void BaseWeapon::PlaySoundAttack() {
    auto clip = PickAttackSound();
    if (!clip) return;
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySfx(clip, 0);
}
