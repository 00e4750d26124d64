#pragma once
// The tank cannon: the tank's body and life, but it lobs its shells on an
// arc onto where the hero stood when it fired, with a small blast, so it
// needs no free line and fires over walls.
#include "enemies/EnemyTank.h"

class EnemyTankCannon : public EnemyTank {
public:
    static constexpr const char* kStatsPath = "Scriptable Object/Enemy/Enemy Tank Cannon/enemy_tank_cannon_lv{0}";
    static constexpr float kBlastRadius = 1;

    // The launch direction facing right; x is negated facing left.
    engine::Vector2 fireDirection{1, 1};

    static void DeclareFields(engine::Fields<EnemyTankCannon>& f) {
        DeclareTankFields(f);
        f.Add("fireDirection", &EnemyTankCannon::fireDirection);
    }
    const char* TypeName() const override { return "EnemyTankCannon"; }

    void LoadScriptableObject() override;
    BaseEnemy* GetFromPool() override;

protected:
    bool NeedsFreeLine() const override { return false; }
    void ReleaseAttackAt(BaseUnit* victim) override;
    void StoreInPool() override;
};
