#pragma once
// What a gun needs of whoever holds it. The hero implements it; the guns and
// their beams, lightning and flame only know this face, so the weapons never
// include the hero's floor. A unit that holds guns derives from BaseUnit and
// from Shooter.
#include "battle/AttackData.h"

namespace engine {
class GameObject;
}
class BaseUnit;

class Shooter {
public:
    virtual ~Shooter() = default;

    // The unit behind this shooter (the attacker of its hits).
    virtual BaseUnit* ShooterUnit() = 0;

    // A fresh hit record of one shot with the gun in hand: its own
    // critical roll, the gun's id, NormalGun or SpecialGun.
    virtual AttackData GetGunAttackData() = 0;
    // A plain hit record: the wielder's damage, never critical, weapon id -1.
    virtual AttackData GetCurentAttackData() = 0;

    // The aim: up, down (only counted off the ground by the beams), facing.
    virtual bool IsUsingVerticalUp() const = 0;
    virtual bool IsUsingVerticalDown() const = 0;
    virtual bool IsGrounded() const = 0;
    virtual bool IsShooterFacingRight() const = 0;

    // The fire button is held right now (not auto fire): a hold-to-fire gun
    // shown again resumes its beam only then.
    virtual bool IsFireButtonHeld() const = 0;

    // The shooter of a weapon object: the unit on the root of its tree, or
    // the unit seated in it when that root is a vehicle. nullptr when the
    // root holds no shooter.
    static Shooter* Of(engine::GameObject* weaponObject);
};
