/*
 * Registers the knife component, whose behaviour comes from BaseMeleeWeapon.
 */
#include "weapons/Knife.h"

REGISTER_COMPONENT(Knife)
