#pragma once
// A weapon: the attack sounds and the four stats it lends its wielder.
#include <vector>

#include "battle/AttackData.h"
#include "engine/AudioClip.h"
#include "weapons/BaseEquipment.h"

class BaseWeapon : public BaseEquipment {
public:
    std::vector<engine::AudioClipPtr> attackSounds;
    float damage = 0;
    float attackTimePerSecond = 0;
    float criticalRate = 0;
    float criticalDamageBonus = 0;

    template <class T>
    static void DeclareFields(engine::Fields<T>& f) {
        BaseEquipment::DeclareFields(f);
        f.Add("attackSounds", &BaseWeapon::attackSounds);
    }

    void Init(int level) override;
    // Init again, then adds damage, attacks per second, critical rate and
    // critical bonus to the unit's live stats.
    void ApplyOptions(BaseUnit* unit) override;
    virtual void Attack(const AttackData& attackData) = 0;
    // One clip of attackSounds at random through the sound manager at 0 dB.
    virtual void PlaySoundAttack();

    const char* TypeName() const override { return "BaseWeapon"; }

protected:
    // The clip PlaySoundAttack plays, or none for an empty list.
    engine::AudioClipPtr PickAttackSound() const;
};
