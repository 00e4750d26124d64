/*
 * Registers the node whose percentage applies to SpecialGun attack records only.
 */
#include "player/S_IncreaseSpecialGunDamage.h"

REGISTER_COMPONENT(S_IncreaseSpecialGunDamage)
