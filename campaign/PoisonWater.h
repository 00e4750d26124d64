#pragma once
// A permanent poison pool: every hero or enemy standing in it (not riding a
// vehicle) takes its damage per second, dealt in ticks of timeApplyDamage. A
// unit counts once however many of its colliders are inside, and leaves when
// the last one does or when it dies.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider2D.h"

class BaseUnit;

class PoisonWater : public engine::Component {
public:
    float damagePerSecond = 20;
    float timeApplyDamage = 0.5f;
    float slowPercent = 0.5f;  // kept for the scene data; the pool does not slow
    engine::Ref<engine::BoxCollider2D> col;
    double lastTimeDealDamage = 0;

    static void DeclareFields(engine::Fields<PoisonWater>& f) {
        f.Add("damagePerSecond", &PoisonWater::damagePerSecond)
            .Add("timeApplyDamage", &PoisonWater::timeApplyDamage)
            .Add("slowPercent", &PoisonWater::slowPercent);
    }
    const char* TypeName() const override { return "PoisonWater"; }

    size_t VictimCount() const { return victims_.size(); }
    bool IsVictim(const BaseUnit* unit) const;
    // What one tick deals: the damage of a second spread over the ticks.
    float DamagePerTick() const { return damagePerSecond * timeApplyDamage; }

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    struct Victim {
        engine::Ref<BaseUnit> unit;
        int contacts = 0;
    };
    BaseUnit* UnitOf(engine::Collider2D* other) const;
    void Remove(const BaseUnit* unit);
    std::vector<Victim> victims_;
    std::vector<engine::Ref<BaseUnit>> tick_;
};
