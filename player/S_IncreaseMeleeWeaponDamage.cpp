/*
 * Registers the node whose percentage raises damage in melee attack records.
 */
#include "player/S_IncreaseMeleeWeaponDamage.h"

REGISTER_COMPONENT(S_IncreaseMeleeWeaponDamage)
