#pragma once
// Counts a battle's kills for its result: by the unit id of each enemy that
// died and by the weapon id of the hit that killed it. The mode that owns it
// starts it at its start and copies the counts into its BattleResult.
#include <utility>
#include <vector>

#include "data/BattleResult.h"

namespace engine {
class Component;
}
struct UnitDieData;

class BattleTally {
public:
    // Listens to the battle's deaths for as long as `owner` lives.
    void Begin(const engine::Component* owner);
    void Count(const UnitDieData& death);
    void Fill(BattleResult& result) const;

    const std::vector<std::pair<int, int>>& KillsByKind() const { return byKind_; }
    const std::vector<std::pair<int, int>>& KillsByWeapon() const { return byWeapon_; }

private:
    std::vector<std::pair<int, int>> byKind_;
    std::vector<std::pair<int, int>> byWeapon_;
};
