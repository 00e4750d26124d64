#include "menus/MenuBattleStart.h"

#include "core/DebugCustom.h"
#include "core/StaticValue.h"
#include "ui/BattleFlow.h"
#include "ui/Loading.h"
#include "ui/Popup.h"

void MenuBattleStart::Campaign(const StageData& stage) { Load(BattleRequest::Campaign(stage)); }

void MenuBattleStart::Survival(bool tournament) { Load(BattleRequest::Survival(tournament)); }

void MenuBattleStart::Load(const BattleRequest& request) {
    Popup* popup = Popup::Instance();
    if (popup == nullptr || !popup->loading) {
        DebugCustom::LogError("[MenuBattleStart] No loading screen, the battle is not started");
        return;
    }
    BattleFlow::Prepare(request);
    Loading::nextScene = StaticValue::SCENE_GAME_PLAY;
    popup->loading->Show();
}
