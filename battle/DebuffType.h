#pragma once
// The side effect a hit carries; only Stun, TakeMoreDamageWhenHighHP and
// Reflect are read by the receivers.
enum class DebuffType : int {
    None = 0,
    Stun = 1,
    Freeze = 2,
    Knockback = 3,
    Burn = 4,
    Electric = 5,
    TakeMoreDamageWhenHighHP = 6,
    Reflect = 7,
};
