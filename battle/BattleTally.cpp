/*
 * Turns UnitDie events into two lists of id and count pairs. Begin empties them and subscribes
 * Count; Fill copies them out without clearing, so the totals stand until the next Begin.
 */
#include "battle/BattleTally.h"

#include "battle/BaseUnit.h"
#include "battle/UnitDieData.h"
#include "core/EventDispatcher.h"
#include "core/StaticValue.h"
#include "engine/core/GameObject.h"

namespace {
// Room for every kind and weapon of a battle, so a kill never allocates.
constexpr size_t kReserved = 64;

void Add(std::vector<std::pair<int, int>>& counts, int id) {
    // A linear search, which suits a few dozen ids; new ids are appended, so the lists keep the
    // order of first kills.
    for (auto& [key, n] : counts)
        if (key == id) {
            ++n;
            return;
        }
    counts.emplace_back(id, 1);
}
}  // namespace

void BattleTally::Begin(const engine::Component* owner) {
    byKind_.clear();
    byWeapon_.clear();
    byKind_.reserve(kReserved);
    byWeapon_.reserve(kReserved);
    EventDispatcher::Instance()->RegisterListener<UnitDieData>(
        EventID::UnitDie, [this](EventDispatcher::Sender, UnitDieData& d) { Count(d); }, owner);
}

void BattleTally::Count(const UnitDieData& death) {
    const BaseUnit* unit = death.unit;
    if (unit == nullptr) return;
    const engine::Transform* root = unit->transform()->root();
    if (root == nullptr || !root->gameObject()->CompareTag(StaticValue::TAG_ENEMY)) return;
    Add(byKind_, unit->id);
    // A death without a hit record is counted under -1, which keeps both lists' totals equal.
    Add(byWeapon_, death.attackData ? death.attackData->weaponId : -1);
}

void BattleTally::Fill(BattleResult& result) const {
    result.killsByKind = byKind_;
    result.killsByWeapon = byWeapon_;
}
