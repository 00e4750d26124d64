/*
 * Registers BaseSkill as a component; its members are defined inline.
 */
#include "player/BaseSkill.h"

REGISTER_COMPONENT(BaseSkill)
