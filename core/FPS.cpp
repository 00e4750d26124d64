#include "core/FPS.h"

#include "engine/ComponentRegistry.h"

REGISTER_COMPONENT(FPS)
