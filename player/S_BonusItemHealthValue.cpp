/*
 * Registers the node whose percentage scales item healing in RestoreHP.
 */
#include "player/S_BonusItemHealthValue.h"

REGISTER_COMPONENT(S_BonusItemHealthValue)
