/*
 * Registers the node whose value travels as a debuff on gun hits.
 */
#include "player/S_IncreaseDamageToUnitMuchHP.h"

REGISTER_COMPONENT(S_IncreaseDamageToUnitMuchHP)
