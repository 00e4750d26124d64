#pragma once
// The menu screen to open when "Menu" loads next (see ui/MenuNavigation.h).
enum class MainMenuNavigation {
    None = 0,
    OpenWorldMap = 1,
    ShowUpgradeWeapon = 2,
    ShowUpgradeSoldier = 3,
    ShowUpgradeSkill = 4,
};

// The world map panel's request: None shows the map the player's progress has
// reached; NextStageFromGame shows the stage after the one just played with
// its information open. Read when the panel is shown, then set to None.
enum class WorldMapNavigation {
    None = 0,
    NextStageFromGame = 1,
};
