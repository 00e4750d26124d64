#pragma once
// Which menu screen opens when "Menu" loads next. The battle's result screens
// leave a request here before they load "Menu"; the menu honours it once when
// it starts and sets it back to None. Kept across scene loads, below both the
// battle and the menus so neither includes the other.
#include "data/MenuScreen.h"

class MenuNavigation {
public:
    inline static MainMenuNavigation mainMenu = MainMenuNavigation::None;
    inline static WorldMapNavigation worldMap = WorldMapNavigation::None;
};
