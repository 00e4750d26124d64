#pragma once
// The lost stage's screen: the interstitial, retry, stage choice, home, and
// the three upgrade screens of the menu (asked through MenuNavigation). A new
// player is steered towards the weapon, then the hero upgrade through the
// battle tutorial, when one is registered.
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class HudLose : public engine::Component {
public:
    static constexpr float kShownDelay = 0.01f;

    engine::Ref<engine::Text> textNotiButtonHome;  // its parent is the badge
    engine::Ref<engine::Button> btnSelectStage;
    engine::Ref<engine::Button> btnHome;
    engine::Ref<engine::Button> btnRetry;
    // The upgrade buttons (scene wiring).
    engine::Ref<engine::Button> btnUpgradeWeapon;
    engine::Ref<engine::Button> btnUpgradeSoldier;
    engine::Ref<engine::Button> btnUpgradeSkill;

    static void DeclareFields(engine::Fields<HudLose>& f) {
        f.Add("textNotiButtonHome", &HudLose::textNotiButtonHome)
            .Add("btnSelectStage", &HudLose::btnSelectStage)
            .Add("btnHome", &HudLose::btnHome)
            .Add("btnRetry", &HudLose::btnRetry)
            .Add("btnUpgradeWeapon", &HudLose::btnUpgradeWeapon)
            .Add("btnUpgradeSoldier", &HudLose::btnUpgradeSoldier)
            .Add("btnUpgradeSkill", &HudLose::btnUpgradeSkill);
    }
    const char* TypeName() const override { return "HudLose"; }

    void Awake() override;
    void OnEnable() override;

    void Open();
    void SetNotification();
    void ShowButtons(bool isShow);
    void CheckTutorial();
    void OnInterstatialAdsOpen();

    void Retry();
    void SelectStage();
    void BackToMainMenu();
    void GoUpgradeWeapon();
    void GoUpgradeSoldier();
    void GoUpgradeSkill();

    bool IsOpen() const { return gameObject()->activeSelf(); }
};
