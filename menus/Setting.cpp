#include "menus/Setting.h"

#include "engine/ComponentRegistry.h"

REGISTER_COMPONENT(Setting)
