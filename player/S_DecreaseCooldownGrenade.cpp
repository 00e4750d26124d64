/*
 * Registers the node whose percentage shortens the wait between grenades.
 */
#include "player/S_DecreaseCooldownGrenade.h"

REGISTER_COMPONENT(S_DecreaseCooldownGrenade)
