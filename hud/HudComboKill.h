#pragma once
// The combo counter: shows the hero's combo count with a voice line, then
// fades out over 2 s of game time; a new count restarts the fade at full
// opacity. When the fade ends it posts TimeOutComboKill (the hero resets its
// combo) once.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Coroutine.h"
#include "engine/render/Sprite.h"
#include "engine/text/LanguageListener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class HudComboKill : public engine::Component, public engine::LanguageListener {
public:
    static constexpr float kOddCountDecibels = -15;

    engine::Ref<engine::Image> imageCombo;
    engine::Ref<engine::Text> textComboKill;
    engine::SpritePtr comboKill_En;
    engine::SpritePtr comboKill_Fa;
    engine::Ref<engine::Text> textComboKillOutline;   // the text drawn behind as its outline
    std::vector<engine::AudioClipPtr> sfxComboKills;  // one per combo count from 1
    engine::AudioClipPtr comboKillMax;
    float timeOutResetCombo = 2;

    static void DeclareFields(engine::Fields<HudComboKill>& f) {
        f.Add("imageCombo", &HudComboKill::imageCombo)
            .Add("textComboKill", &HudComboKill::textComboKill)
            .Add("comboKill_En", &HudComboKill::comboKill_En)
            .Add("comboKill_Fa", &HudComboKill::comboKill_Fa)
            .Add("textComboKillOutline", &HudComboKill::textComboKillOutline)
            .Add("sfxComboKills", &HudComboKill::sfxComboKills)
            .Add("comboKillMax", &HudComboKill::comboKillMax)
            .Add("timeOutResetCombo", &HudComboKill::timeOutResetCombo);
    }
    const char* TypeName() const override { return "HudComboKill"; }

    void Init();
    void UpdateComboKills(int killCount);
    void OnLanguageChanges();
    void OnLanguageChanged() override { OnLanguageChanges(); }
    void SetAlphaElements(float a);

private:
    engine::Coroutine Fade();
    engine::CoroutineId fade_{};
    bool fading_ = false;
};
