/*
 * Registers the node whose value PrepareDamage compares with its roll.
 */
#include "player/S_Evade.h"

REGISTER_COMPONENT(S_Evade)
