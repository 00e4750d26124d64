/*
 * Registers the node that adds a percentage of base health.
 */
#include "player/S_IncreaseHP.h"

REGISTER_COMPONENT(S_IncreaseHP)
