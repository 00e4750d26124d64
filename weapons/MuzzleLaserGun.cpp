/*
 * Registers MuzzleLaserGun with the engine; its behaviour sits inline in the header.
 */
#include "weapons/MuzzleLaserGun.h"

REGISTER_COMPONENT(MuzzleLaserGun)
