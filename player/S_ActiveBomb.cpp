/*
 * Turns firing the node into an event that Dudod_0 answers.
 */
#include "player/S_ActiveBomb.h"

#include "core/EventDispatcher.h"

REGISTER_COMPONENT(S_ActiveBomb)

void S_ActiveBomb::Excute() { EventDispatcher::Instance()->PostEvent(EventID::ActiveBomb, this); }
