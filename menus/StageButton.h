/*
 * Declares the map button whose scene references are filled through DeclareFields, while its lock
 * state is worked out at run time. Load sets the state, ActiveStars draws the stars for it, and
 * SelectStage acts on it when the button is pressed.
 */
#pragma once
// One stage on a world map page: its look (open, locked, the stage to play
// next), its stars, and the press that asks the map to open its popup.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class StageButton : public engine::Component {
public:
    // Key for the MapUtils lookups, also shown as the label and sent with the click event. It must
    // be set before Load.
    std::string stageNameId;
    engine::Ref<engine::Image> icon;
    engine::SpritePtr iconLock, iconLockFa, iconUnlock, iconUnlockFa, starLock, starUnlock;
    engine::Ref<engine::Text> textStageName;
    engine::Ref<engine::GameObject> focus;
    std::vector<engine::Ref<engine::Image>> stars;
    // Starts locked, so a press before the first Load posts nothing. It is left out of
    // DeclareFields because Load derives it.
    bool isLock = true;

    static void DeclareFields(engine::Fields<StageButton>& f) {
        f.Add("stageNameId", &StageButton::stageNameId)
            .Add("icon", &StageButton::icon)
            .Add("iconLock", &StageButton::iconLock)
            .Add("iconLockFa", &StageButton::iconLockFa)
            .Add("iconUnlock", &StageButton::iconUnlock)
            .Add("iconUnlockFa", &StageButton::iconUnlockFa)
            .Add("starLock", &StageButton::starLock)
            .Add("starUnlock", &StageButton::starUnlock)
            .Add("textStageName", &StageButton::textStageName)
            .Add("focus", &StageButton::focus)
            .Add("stars", &StageButton::stars);
    }
    const char* TypeName() const override { return "StageButton"; }
    void Awake() override;

    void Load();
    void ActiveStars(int number);
    void SelectStage();
};
