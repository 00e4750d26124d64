#pragma once
// A plain unit for the stand-in modes and the tests: loads its stat asset by
// a path format with the level, takes hits on its own copy of the record
// (raising it by TakeMoreDamageWhenHighHP, stunned by Stun), dies at 0 and
// posts UnitDie.
#include <array>
#include <string>

#include "battle/BaseUnit.h"
#include "battle/WeaponType.h"

class TestUnit : public BaseUnit {
public:
    // "{0}" is the level.
    std::string statsPathFormat = "Scriptable Object/Enemy/Enemy Rifle/enemy_rifle_lv{0}";
    bool facingRight = true;
    bool meleeReaches = false;  // the hero's melee weapon strikes it, as it does a soldier

    // The damage each hit took after its debuffs (tests read it).
    float lastDamageTaken = 0;
    int hitsTaken = 0;
    // The same by the kind of weapon of the hit (index: WeaponType).
    std::array<float, 6> lastDamageBy{};
    std::array<int, 6> hitsBy{};

    template <class T>
    static void DeclareFields(engine::Fields<T>& f) {
        BaseUnit::DeclareFields(f);
        f.Add("statsPathFormat", &TestUnit::statsPathFormat)
            .Add("facingRight", &TestUnit::facingRight)
            .Add("meleeReaches", &TestUnit::meleeReaches);
    }
    const char* TypeName() const override { return "TestUnit"; }

    bool IsFacingRight() const override { return facingRight; }
    bool IsEffectMeleeWeapon() const override { return meleeReaches; }
    void LoadScriptableObject() override;
    void ApplyDebuffs(AttackData& attackData) override;
    void TakeDamage(const AttackData& attackData) override;
    void TakeDamage(float damage) override;
    void GetStun(float duration) override;
    void Renew() override;

private:
    void Hurt(float damage, const AttackData* attackData);
};
