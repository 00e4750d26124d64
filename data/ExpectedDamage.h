#pragma once
// Mean damage of one hit with critical hits counted in: damage D, critical
// chance R and bonus B in percent. Single precision, in the written order,
// so the figures the weapon screen rounds match the data exactly.
inline float ExpectedDamage(float damage, float criticalRate, float criticalDamageBonus) {
    return damage * (criticalRate / 100.0f) * (1.0f + criticalDamageBonus / 100.0f) +
           damage * (1.0f - criticalRate / 100.0f);
}
