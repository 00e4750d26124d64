/*
 * Runs the base class's free-then-gems sequence with the heal's own cost and event.
 */
#include "survival/SupportRestoreHp.h"

#include "core/StaticValue.h"

REGISTER_COMPONENT(SupportRestoreHp)

void SupportRestoreHp::Init() { InitFreeThenGems(); }

void SupportRestoreHp::Consume() { ConsumeFreeThenGems(StaticValue::COST_SUPPORT_ITEM_HP, EventID::UseSupportItemHP); }
