#pragma once
// The flame-thrower's flame: a trigger area in front of its soldier. While
// on it burns every "Player" unit inside at a fixed tick and slows each of
// them once. Its tick, damage and slow come from the soldier's live asset,
// read each time it is switched on, and switching it off lifts every slow it
// laid, so no slow outlives the flame (the soldier switches it off when it
// dies or is put away).
#include <vector>

#include "battle/BaseUnit.h"
#include "battle/ModifierData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider2D.h"

class EnemyFire;

class Fire : public engine::Component {
public:
    bool isActive = false;
    engine::AudioClipPtr soundFire;
    engine::Ref<engine::Transform> fireEffect;
    engine::Ref<engine::AudioSource> aud;
    engine::Ref<EnemyFire> owner;
    engine::Ref<engine::BoxCollider2D> col;
    std::vector<engine::Ref<BaseUnit>> victims;
    float timeApplyDamage = 0.3f;
    float slowPercent = 0.1f;
    float damage = 0;
    float timeOut = 0;
    double lastTimeDealDamage = -1e9;

    static void DeclareFields(engine::Fields<Fire>& f) {
        f.Add("soundFire", &Fire::soundFire).Add("fireEffect", &Fire::fireEffect);
    }
    const char* TypeName() const override { return "Fire"; }

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    // Flame on, with the owner's values of now. Already on: nothing.
    void Active();
    // Flame off: every slow lifted, victims dropped, sound stopped, hidden.
    void Deactive();

    // The slow this flame lays on each victim.
    ModifierData Slow() const;
    int ticks() const { return ticks_; }

private:
    void ReadOwnerValues();
    void Lift(BaseUnit* unit) const;
    // The slow laid by this switching on; removal uses the same record even
    // if the values are read anew later.
    ModifierData appliedSlow_;
    int ticks_ = 0;
};
