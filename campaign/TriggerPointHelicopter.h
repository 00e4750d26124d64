#pragma once
// A trigger that calls in an attack helicopter and walls the hero in until it
// is shot down. The walls close only when a helicopter came: a template that
// holds none is logged and the way stays open, so the stage stays winnable.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateRef.h"
#include "engine/physics/Collider2D.h"

class BaseUnit;
struct UnitDieData;

class TriggerPointHelicopter : public engine::Component {
public:
    engine::TemplateRef helicopterPrefabs{"Enemy/Enemy Helicopter"};
    engine::Ref<engine::Collider2D> wallStart, wallEnd;
    int levelInNormal = 1;
    bool isFinalBoss = false;

    static void DeclareFields(engine::Fields<TriggerPointHelicopter>& f) {
        f.Add("helicopterPrefabs", &TriggerPointHelicopter::helicopterPrefabs)
            .Add("wallStart", &TriggerPointHelicopter::wallStart)
            .Add("wallEnd", &TriggerPointHelicopter::wallEnd)
            .Add("levelInNormal", &TriggerPointHelicopter::levelInNormal)
            .Add("isFinalBoss", &TriggerPointHelicopter::isFinalBoss);
    }
    const char* TypeName() const override { return "TriggerPointHelicopter"; }

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    // True when a helicopter came.
    bool SpawnHelicopter();
    void LockArea(bool isLock);
    void OnUnitDie(const UnitDieData& data);
    // The level on that difficulty: +2 on Hard, +7 on Crazy, kept in 1..20.
    static int LevelFor(int levelInNormal, int difficulty);

private:
    bool used_ = false;
    std::vector<BaseUnit*> activeUnits_;
};
