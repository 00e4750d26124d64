/*
 * Registers Waypoint as an engine component and defines no behaviour here.
 */
#include "battle/campaign/Waypoint.h"

REGISTER_COMPONENT(Waypoint)
