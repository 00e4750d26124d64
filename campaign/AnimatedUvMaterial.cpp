/*
 * Only registers the component; the scrolling runs in AnimatedUV's inherited methods.
 */
#include "campaign/AnimatedUvMaterial.h"

REGISTER_COMPONENT(AnimatedUvMaterial)
