/*
 * Registers the node whose value sets the healing per regeneration tick.
 */
#include "player/S_RecoverAtLowHP.h"

REGISTER_COMPONENT(S_RecoverAtLowHP)
