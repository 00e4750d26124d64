/*
 * Registers this skill tree with the engine's component registry.
 */
#include "player/SkillTreeDudod_0.h"

REGISTER_COMPONENT(SkillTreeDudod_0)
