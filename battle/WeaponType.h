#pragma once
// The kind of weapon a hit came from (damage-number colours, kill counters).
enum class WeaponType : int {
    None = 0,
    NormalGun = 1,
    SpecialGun = 2,
    MeleeWeapon = 3,
    Grenade = 4,
    DropGun = 5,
};
