#pragma once
// One satellite of the professor's ring: a unit of its own, registered when
// the professor is made and hittable once the entrance is over. It fires
// outward along its own axis when the professor shoots, takes hits whatever
// the professor's state (no damage text, no debuffs) and, destroyed, stays
// in the ring showing its wreck.
#include <string>

#include "enemies/BaseEnemy.h"

class BossProfessor;

class BossProfessorSatellite : public BaseEnemy {
public:
    std::string die = "die", preShoot = "pre_shoot";

    float hp = 0;
    BossProfessor* boss = nullptr;
    bool isShooting = false;

    static void DeclareFields(engine::Fields<BossProfessorSatellite>& f) {
        BaseEnemy::DeclareFields(f);
        f.Add("die", &BossProfessorSatellite::die).Add("preShoot", &BossProfessorSatellite::preShoot);
    }
    const char* TypeName() const override { return "BossProfessorSatellite"; }

    void Awake() override;
    void Init();
    void Shoot();
    void Die() override;
    void HandleAnimationEvent(engine::TrackEntry* entry, const engine::SkeletonEvent& e) override;
    void HandleAnimationCompleted(engine::TrackEntry* entry) override;
    void TakeDamage(const AttackData& attackData) override;
    void TakeDamage(float damage) override;
    void Deactive() override;
    void ReleaseAttack() override;

protected:
    void UnitUpdate() override {}

private:
    void Hurt(float damage);
};
