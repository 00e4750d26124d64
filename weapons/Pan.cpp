/*
 * Registers Pan with the engine; its stat path sits in the header.
 */
#include "weapons/Pan.h"

REGISTER_COMPONENT(Pan)
