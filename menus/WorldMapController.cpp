/*
 * Registers the map panel's component; its one field is declared in the header.
 */
#include "menus/WorldMapController.h"

REGISTER_COMPONENT(WorldMapController)
