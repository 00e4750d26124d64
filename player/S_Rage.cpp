/*
 * Turns firing the node into the event behind ActiveRage.
 */
#include "player/S_Rage.h"

#include "core/EventDispatcher.h"

REGISTER_COMPONENT(S_Rage)

void S_Rage::Excute() { EventDispatcher::Instance()->PostEvent(EventID::ActiveRage, this); }
