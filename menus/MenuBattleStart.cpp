/*
 * Stores the stage, the mode and the next scene in shared state first and shows the loading screen
 * last, so the values are in place once loading begins.
 */
#include "menus/MenuBattleStart.h"

#include "core/DebugCustom.h"
#include "core/StaticValue.h"
#include "data/GameData.h"
#include "ui/Loading.h"
#include "ui/Popup.h"

void MenuBattleStart::Campaign(const StageData& stage) {
    GameData::currentStage = stage;
    Load(GameMode::Campaign);
}

void MenuBattleStart::Survival() { Load(GameMode::Survival); }

void MenuBattleStart::Load(GameMode mode) {
    GameData::mode = mode;
    Loading::nextScene = StaticValue::SCENE_GAME_PLAY;
    Popup* popup = Popup::Instance();
    // The loading screen hangs on the popup root, so both are checked.
    if (popup == nullptr || !popup->loading) {
        DebugCustom::LogError("[MenuBattleStart] No loading screen, the battle is not started");
        return;
    }
    popup->loading->Show();
}
