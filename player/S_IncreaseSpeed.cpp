/*
 * Registers the node that adds a percentage of base move speed.
 */
#include "player/S_IncreaseSpeed.h"

REGISTER_COMPONENT(S_IncreaseSpeed)
