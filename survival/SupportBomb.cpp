/*
 * Runs the base class's free-then-gems sequence with the bomb's cost and event.
 */
#include "survival/SupportBomb.h"

#include "core/StaticValue.h"

REGISTER_COMPONENT(SupportBomb)

void SupportBomb::Init() { InitFreeThenGems(); }

void SupportBomb::Consume() { ConsumeFreeThenGems(StaticValue::COST_SUPPORT_ITEM_BOMB, EventID::UseSupportItemBomb); }
