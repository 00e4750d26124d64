/*
 * Registers the quest line component, whose ShowInfo does nothing with its argument.
 */
#include "hud/GameResultQuestInfo.h"

REGISTER_COMPONENT(GameResultQuestInfo)
