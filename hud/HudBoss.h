#pragma once
// The boss health bar and portrait, the boss warning and the robot boss's
// information panel.
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hud/WarningBoss.h"

class HudBoss : public engine::Component {
public:
    engine::Ref<::WarningBoss> warning;
    engine::Ref<engine::Image> hpBoss;  // its parent is the whole bar
    engine::Ref<engine::Image> iconBoss;
    engine::Ref<engine::GameObject> infoBossMegatron;
    std::vector<engine::SpritePtr> icons;       // each named by the boss id it shows
    engine::Ref<engine::Button> btnStartFight;  // on the information panel

    static void DeclareFields(engine::Fields<HudBoss>& f) {
        f.Add("warning", &HudBoss::warning)
            .Add("hpBoss", &HudBoss::hpBoss)
            .Add("iconBoss", &HudBoss::iconBoss)
            .Add("infoBossMegatron", &HudBoss::infoBossMegatron)
            .Add("icons", &HudBoss::icons)
            .Add("btnStartFight", &HudBoss::btnStartFight);
    }
    const char* TypeName() const override { return "HudBoss"; }

    void Init();
    void UpdateHP(float percent);
    void SetIconBoss(int bossId);
    void WarningBoss();
    void StartFightingBoss();
    void HideUI();
};
