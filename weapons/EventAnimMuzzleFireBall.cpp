/*
 * Registers the component; its one action is inline in the class.
 */
#include "weapons/EventAnimMuzzleFireBall.h"

REGISTER_COMPONENT(EventAnimMuzzleFireBall)
