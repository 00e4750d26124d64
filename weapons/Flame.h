/*
 * Holds the flame's on state, its tick timer and the list of enemies inside. GunFlame switches it
 * through Active and Deactive, and the engine's trigger and update callbacks do the rest.
 */
#pragma once
// The Flame gun's fire: every enemy inside its trigger area takes one record
// of the hero per tick, and the tick spends one unit of ammunition.
#include <vector>

#include "battle/BaseUnit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

class GunFlame;

class Flame : public engine::Component {
public:
    static constexpr float kFallbackTick = 0.3f;

    // GunFlame points this at itself in OnCreate; while it is null, no tick deals damage.
    GunFlame* gun = nullptr;
    engine::AudioClipPtr soundFire;
    engine::Ref<engine::AudioSource> aud;
    engine::Ref<engine::Collider2D> col;
    engine::Ref<engine::GameObject> subFlame1, subFlame2;
    // Changed by Active and Deactive. Update does nothing while it is false, even if the object
    // itself is on.
    bool isActive = false;
    // Holds a unit once at most. Entries can be null or dead, so check them before use.
    std::vector<engine::Ref<BaseUnit>> victims;
    float timeApplyDamage = kFallbackTick;
    float timerDealDamage = 0;

    static void DeclareFields(engine::Fields<Flame>& f) {
        f.Add("soundFire", &Flame::soundFire)
            .Add("aud", &Flame::aud)
            .Add("col", &Flame::col)
            .Add("subFlame1", &Flame::subFlame1)
            .Add("subFlame2", &Flame::subFlame2)
            .Add("timeApplyDamage", &Flame::timeApplyDamage);
    }
    const char* TypeName() const override { return "Flame"; }

    void Awake() override;
    void OnEnable() override { timerDealDamage = 0; }
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    void Active();
    void Deactive();
    void DealDamage();
    void ActiveSubFlame1();
    void ActiveSubFlame2();

private:
    void ReadTick();
};
