#pragma once
// Chooses the hero's strike animation.
enum class MeleeWeaponType : int {
    Knife = 0,
    Pan = 1,
    Guitar = 2,
};
