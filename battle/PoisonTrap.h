#pragma once
// A pooled poison puddle: for its life time it hurts the hero inside at each
// tick and slows him by half while he stands in it. The slow is added once
// per unit that enters and taken off when that unit leaves (or the puddle
// expires), so overlapping colliders or a second victim never stack it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/BoxCollider2D.h"

class BaseUnit;

class PoisonTrap : public engine::Component {
public:
    bool isActive = false;
    engine::Ref<engine::BoxCollider2D> col;
    float lifeTime = 5;
    float damage = 5;
    float timeApplyDamage = 1;
    float slowPercent = 0.5f;
    float timeOut = 0;
    double lastTimeDealDamage = 0;

    static void DeclareFields(engine::Fields<PoisonTrap>& f);
    const char* TypeName() const override { return "PoisonTrap"; }

    void Active(float x, float y);
    void Deactive();
    size_t VictimCount() const { return victims_.size(); }
    bool IsVictim(const BaseUnit* unit) const;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    struct Victim {
        engine::Ref<BaseUnit> unit;
        int contacts = 0;  // colliders of the unit inside the puddle
    };
    void AdjustSlow(BaseUnit* unit, bool isSlow);
    BaseUnit* UnitOf(engine::Collider2D* other) const;
    std::vector<Victim> victims_;
    std::vector<engine::Ref<BaseUnit>> tick_;
};
