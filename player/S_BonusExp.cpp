/*
 * Registers the experience node, whose value is posted after the win.
 */
#include "player/S_BonusExp.h"

REGISTER_COMPONENT(S_BonusExp)
