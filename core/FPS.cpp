/*
 * Registers the FPS component type with the engine through REGISTER_COMPONENT.
 */
#include "core/FPS.h"

#include "engine/core/ComponentRegistry.h"

REGISTER_COMPONENT(FPS)
