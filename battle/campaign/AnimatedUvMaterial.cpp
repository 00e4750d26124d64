/*
 * Registers AnimatedUvMaterial as an engine component and defines no behaviour here.
 */
#include "battle/campaign/AnimatedUvMaterial.h"

REGISTER_COMPONENT(AnimatedUvMaterial)
