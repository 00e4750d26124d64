/*
 * Registers the coin node, whose value OnFinishStage posts as a bonus.
 */
#include "player/S_BonusCoinCollect.h"

REGISTER_COMPONENT(S_BonusCoinCollect)
