#pragma once
// The weapon screen's tabs; tab i of the screen is WeaponTab i + 1.
enum class WeaponTab { None = 0, Rifle = 1, Special = 2, Grenade = 3, MeleeWeapon = 4 };
