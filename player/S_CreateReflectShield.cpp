/*
 * Turns firing the node into the event that starts the hero's shield.
 */
#include "player/S_CreateReflectShield.h"

#include "core/EventDispatcher.h"

REGISTER_COMPONENT(S_CreateReflectShield)

void S_CreateReflectShield::Excute() { EventDispatcher::Instance()->PostEvent(EventID::ActiveReflectShield, this); }
