#include "menus/Setting.h"

#include "engine/core/ComponentRegistry.h"

REGISTER_COMPONENT(Setting)
