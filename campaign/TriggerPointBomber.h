#pragma once
// A trigger that sends a bomber across the screen when the hero walks in.
// The plane comes in at the camera's air point on its side; a template that
// holds no bomber is logged and nothing comes.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRef.h"

class TriggerPointBomber : public engine::Component {
public:
    engine::TemplateRef bomberPrefab{"Enemy/Enemy Bomber"};
    int levelInNormal = 1;
    bool isFromLeft = false;

    static void DeclareFields(engine::Fields<TriggerPointBomber>& f) {
        f.Add("bomberPrefab", &TriggerPointBomber::bomberPrefab)
            .Add("levelInNormal", &TriggerPointBomber::levelInNormal)
            .Add("isFromLeft", &TriggerPointBomber::isFromLeft);
    }
    const char* TypeName() const override { return "TriggerPointBomber"; }

    // Bombs of one flight that can be falling at once.
    static constexpr size_t kStockBombs = 4;
    // Builds its plane ahead, asleep (see PoolingController::Prewarm), so the
    // flight's start builds nothing mid-fight.
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void SpawnBombardier();

private:
    bool used_ = false;
    engine::Ref<engine::GameObject> stock_;
};
