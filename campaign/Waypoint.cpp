/*
 * Registers the waypoint component; its data and field list are in the header.
 */
#include "campaign/Waypoint.h"

REGISTER_COMPONENT(Waypoint)
