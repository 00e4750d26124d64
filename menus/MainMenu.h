#pragma once
// The controller of the "Menu" scene. Its screen request lives in
// MenuNavigation, below the battle that writes it.
#include "engine/core/Component.h"
#include "ui/MenuNavigation.h"

class MainMenu : public engine::Component {
public:
    inline static MainMenuNavigation& navigation = MenuNavigation::mainMenu;

    const char* TypeName() const override { return "MainMenu"; }
};
