/*
 * Registers the node whose percentage applies to NormalGun attack records only.
 */
#include "player/S_IncreaseNormalGunDamage.h"

REGISTER_COMPONENT(S_IncreaseNormalGunDamage)
