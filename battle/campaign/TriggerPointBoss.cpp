/*
 * Registers TriggerPointBoss as an engine component; its one field stays in the header.
 */
#include "battle/campaign/TriggerPointBoss.h"

REGISTER_COMPONENT(TriggerPointBoss)
