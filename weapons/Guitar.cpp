/*
 * Registers the guitar; its fighting behaviour comes from BaseMeleeWeapon.
 */
#include "weapons/Guitar.h"

REGISTER_COMPONENT(Guitar)
