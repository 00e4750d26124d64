/*
 * Registers the node that adds a stun debuff to grenade hits.
 */
#include "player/S_GrenadeStun.h"

REGISTER_COMPONENT(S_GrenadeStun)
