#pragma once
// On a hint of the weapon or the quests lesson: in Persian, the message is
// written again a moment after it shows, the shaped Persian text with its
// coloured words put in afterwards, since shaping would turn the colour tags
// around. The weapon hint's message is the second child of the object's
// second child, the quests hint's the first child of it.
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "progression/TutorialSubStep.h"

class TutorialFarsi : public engine::Component {
public:
    static constexpr const char* kTermWeaponMessage = "MainMenu.Tutorials.Weapon_4.Msg";
    static constexpr const char* kTermMissionMessage = "MainMenu.Tutorials.Misson_2.Msg";
    static constexpr const char* kTermGems = "Game.Ntice.ResetSkillGems";
    static constexpr const char* kTermCoins = "MainMenu.Tutorials.CoinsTitle";
    static constexpr const char* kGradeLegend =
        "<color=orange>SS</color> > <color=orange>S</color> > <color=#F000BBFF>A</color> > <color=cyan>B</color> > "
        "<color=#7AABCDFF>C</color>";
    static constexpr float kDelay = 0.01f;

    engine::Ref<TutorialSubStep> TSS;
    std::string Temp;

    static void DeclareFields(engine::Fields<TutorialFarsi>& f) { f.Add("TSS", &TutorialFarsi::TSS); }
    const char* TypeName() const override { return "TutorialFarsi"; }
    void OnEnable() override;

    void RewriteWeapon();
    void RewriteMission();

private:
    engine::Text* TextAt(int first, int second) const;
};
