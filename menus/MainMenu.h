#pragma once
// The controller of the "Menu" scene. Its screen request: the battle's result
// screens leave one here before they load "Menu"; the menu honours it once
// when it starts and sets it back to None.
#include "engine/core/Component.h"

enum class MainMenuNavigation {
    None = 0,
    OpenWorldMap = 1,
    ShowUpgradeWeapon = 2,
    ShowUpgradeSoldier = 3,
    ShowUpgradeSkill = 4,
};

class MainMenu : public engine::Component {
public:
    // Kept across scene loads.
    inline static MainMenuNavigation navigation = MainMenuNavigation::None;

    const char* TypeName() const override { return "MainMenu"; }
};
