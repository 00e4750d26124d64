/*
 * Declares the tab's pictures, its lock flag and the three calls that act on them: Highlight and
 * Lock set the look, and Select answers the click.
 */
#pragma once
// A difficulty tab of the stage popup: normal, highlighted or locked looks;
// a locked tab answers with a toast.
#include "data/Difficulty.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

class ButtonSelectDifficulty : public engine::Component {
public:
    // A lookup key, not shown text: its spelling has to match the entry in the translation table.
    static constexpr const char* kTermLocked = "MainMenu.PriviousDifficulity";

    // Sent with the SelectDifficulty event, so each tab needs its own value for listeners to tell
    // them apart.
    Difficulty difficulty = Difficulty::Normal;
    engine::Ref<engine::Image> icon, label;
    engine::SpritePtr sprIconNormal, sprIconHighlight, sprIconLock, sprLabelNormal, sprLabelHighlight, sprLabelLock;
    // Not among the declared fields below: a tab starts unlocked and stays so until Lock is called
    // or the flag is set from outside.
    bool isLock = false;

    static void DeclareFields(engine::Fields<ButtonSelectDifficulty>& f) {
        f.Add("difficulty", &ButtonSelectDifficulty::difficulty)
            .Add("icon", &ButtonSelectDifficulty::icon)
            .Add("label", &ButtonSelectDifficulty::label)
            .Add("sprIconNormal", &ButtonSelectDifficulty::sprIconNormal)
            .Add("sprIconHighlight", &ButtonSelectDifficulty::sprIconHighlight)
            .Add("sprIconLock", &ButtonSelectDifficulty::sprIconLock)
            .Add("sprLabelNormal", &ButtonSelectDifficulty::sprLabelNormal)
            .Add("sprLabelHighlight", &ButtonSelectDifficulty::sprLabelHighlight)
            .Add("sprLabelLock", &ButtonSelectDifficulty::sprLabelLock);
    }
    const char* TypeName() const override { return "ButtonSelectDifficulty"; }
    void Awake() override;

    void Highlight(bool isHighlight);
    void Lock();
    void Select();
};
