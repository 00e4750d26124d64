#pragma once
// Which of the hero's animation sets a gun is held with.
enum class GunType : int {
    Pistol = 0,
    Rifle = 1,
};
