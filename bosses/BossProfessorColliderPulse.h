#pragma once
// The trigger area of the professor's beam: tells the beam which units of
// the hero's side are inside. Entering and leaving are both judged by the
// root's tag, so a hero whose child collider passes through leaves again.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"

class BossProfessorEnergyPulse;

class BossProfessorColliderPulse : public engine::Component {
public:
    engine::Ref<BossProfessorEnergyPulse> pulse;

    static void DeclareFields(engine::Fields<BossProfessorColliderPulse>& f) {
        f.Add("pulse", &BossProfessorColliderPulse::pulse);
    }
    const char* TypeName() const override { return "BossProfessorColliderPulse"; }

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
};
