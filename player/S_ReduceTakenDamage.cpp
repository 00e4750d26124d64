/*
 * Registers the skill node with the engine's component registry.
 */
#include "player/S_ReduceTakenDamage.h"

REGISTER_COMPONENT(S_ReduceTakenDamage)
