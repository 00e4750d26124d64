#pragma once
// The hero's movement state; each one has its body animation and collider size.
enum class PlayerState : int {
    Idle = 0,
    Move = 1,
    Crouch = 2,
    Jump = 3,
    Die = 4,
};
