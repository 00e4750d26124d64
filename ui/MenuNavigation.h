#pragma once
// Which menu screen opens when "Menu" loads next. The battle's result screens
// leave a request here before they load "Menu"; the menu honours it once when
// it starts and sets it back to None. Kept across scene loads, below both the
// battle and the menus so neither includes the other.
enum class MainMenuNavigation {
    None = 0,
    OpenWorldMap = 1,
    ShowUpgradeWeapon = 2,
    ShowUpgradeSoldier = 3,
    ShowUpgradeSkill = 4,
};

// The world map panel's request: None shows the map the player's progress has
// reached; NextStageFromGame shows the stage after GameData::currentStage with
// its information open. Read when the panel is shown, then set to None.
enum class WorldMapNavigation {
    None = 0,
    NextStageFromGame = 1,
};

class MenuNavigation {
public:
    inline static MainMenuNavigation mainMenu = MainMenuNavigation::None;
    inline static WorldMapNavigation worldMap = WorldMapNavigation::None;
};
