/*
 * Registers BaseCustomMap as an engine component and defines no behaviour here.
 */
#include "battle/campaign/BaseCustomMap.h"

REGISTER_COMPONENT(BaseCustomMap)
