/*
 * Registers the component; its empty hooks live in the header.
 */
#include "campaign/BaseCustomMap.h"

REGISTER_COMPONENT(BaseCustomMap)
