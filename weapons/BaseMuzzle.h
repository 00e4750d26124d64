/*
 * Declares a flash component whose Update only forwards to the virtual MuzzleUpdate, so a kind can
 * replace the timing as well as Active and Deactive.
 */
#pragma once
// A gun's muzzle flash: lit by each shot, out again timeDeactive after the
// last one.
#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/SpriteRenderer.h"

class BaseMuzzle : public engine::Component {
public:
    // When false, the flash stays lit until Deactive is called.
    bool isDeactiveByTime = true;
    float timeDeactive = 0.1f;
    engine::Ref<engine::SpriteRenderer> sprite;
    // Seconds since the last Active, counted only while the flash is lit.
    float timer = 0;
    bool isActive = false;

    template <class T>
    static void DeclareFields(engine::Fields<T>& f) {
        f.Add("isDeactiveByTime", &BaseMuzzle::isDeactiveByTime)
            .Add("timeDeactive", &BaseMuzzle::timeDeactive)
            .Add("sprite", &BaseMuzzle::sprite);
    }
    const char* TypeName() const override { return "BaseMuzzle"; }

    void Awake() override;
    void Update() override { MuzzleUpdate(); }
    virtual void MuzzleUpdate();
    virtual void Active();
    virtual void Deactive();
};
