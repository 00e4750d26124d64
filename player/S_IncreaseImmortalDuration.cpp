/*
 * Registers the node whose value replaces the usual revive immortality time.
 */
#include "player/S_IncreaseImmortalDuration.h"

REGISTER_COMPONENT(S_IncreaseImmortalDuration)
