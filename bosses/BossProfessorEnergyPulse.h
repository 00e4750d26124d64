#pragma once
// The professor's energy beam: while shown, a line from its cast point to
// its farthest point stops at the first thing in its mask (where the glow
// sits), and every 0.3 s each unit inside its area takes the beam's damage.
#include <vector>

#include "battle/BaseUnit.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"

class BossProfessor;

class BossProfessorEnergyPulse : public engine::Component {
public:
    static constexpr float kTick = 0.3f;

    engine::Ref<engine::Transform> hitEffect;
    engine::LayerMask collisionMask;
    engine::Ref<engine::Transform> castPoint, destinationPoint;

    // Units inside the area, each with the number of its colliders there.
    struct Victim {
        engine::Ref<BaseUnit> unit;
        int contacts = 0;
    };
    std::vector<Victim> pulseVictims;
    float timerApplyDamage = 0;
    BossProfessor* boss = nullptr;
    bool hasHit = false;

    static void DeclareFields(engine::Fields<BossProfessorEnergyPulse>& f) {
        f.Add("hitEffect", &BossProfessorEnergyPulse::hitEffect)
            .Add("collisionMask", &BossProfessorEnergyPulse::collisionMask)
            .Add("castPoint", &BossProfessorEnergyPulse::castPoint)
            .Add("destinationPoint", &BossProfessorEnergyPulse::destinationPoint);
    }
    const char* TypeName() const override { return "BossProfessorEnergyPulse"; }

    void Awake() override;
    void LateUpdate() override;
    void Active(bool isActive);
    void ApplyDamage();
    void Enter(BaseUnit* unit);
    void Leave(BaseUnit* unit);
    bool Holds(const BaseUnit* unit) const;
};
