/*
 * Shows the figures of a survival run in scene slots that may each be left empty, which is why
 * they are checked before use. Awake wires the toggle button and offers the panel to the HUD;
 * Start then steps back if a HUD exists, so that setup is left to it. Init puts the panel in its
 * opening state, and the setters change one element at a time after that.
 */
#include "survival/UIModeSurvival.h"

#include "core/DisplayText.h"
#include "core/TextFormat.h"
#include "data/GameData.h"
#include "engine/core/World.h"
#include "hud/UIController.h"
#include "survival/HudSurvivalGuide.h"

REGISTER_COMPONENT(UIModeSurvival)

void UIModeSurvival::Awake() {
    if (UIController* hud = engine::World::Get().FindObjectOfType<UIController>(true)) hud->RegisterSurvivalPanel(this);
    if (buttonToggleSupport) buttonToggleSupport->onClick.AddListener([this] { ToggleShowGroupSupport(); });
}

void UIModeSurvival::Start() {
    if (engine::World::Get().FindObjectOfType<UIController>(true)) return;
    // No HUD in the scene: set up as the HUD would.
    gameObject()->SetActive(GameData::mode == GameMode::Survival);
    // Outside survival the panel stays hidden and Init is not run, so IsInitialised() remains
    // false on this path.
    if (GameData::mode != GameMode::Survival) return;
    Init();
    if (HudSurvivalGuide* guide = engine::World::Get().FindObjectOfType<HudSurvivalGuide>(true)) guide->Open();
}

void UIModeSurvival::Init() {
    initialised_ = true;
    if (textWave) DisplayText::Set(textWave.get(), "");
    // A run starts at score 0; an empty box reads as a broken one.
    SetScoreText(0);
    HideNotice();
    if (groupSupportItems) groupSupportItems->SetActive(false);
    for (auto& item : supports)
        if (item) item->Init();
}

void UIModeSurvival::SetTextWave(int number) {
    if (textWave) DisplayText::Set(textWave.get(), std::to_string(number));
}

void UIModeSurvival::SetScoreText(int score) {
    if (textScore) DisplayText::Set(textScore.get(), TextFormat::N0(score));
}

void UIModeSurvival::ShowNotice(const std::string& content) {
    if (!textNotice) return;
    DisplayText::Set(textNotice.get(), content);
    // The text is replaced before the object is switched on, so the previous notice does not
    // reappear.
    textNotice->gameObject()->SetActive(true);
}

void UIModeSurvival::HideNotice() {
    if (!textNotice) return;
    DisplayText::Set(textNotice.get(), "");
    textNotice->gameObject()->SetActive(false);
}

void UIModeSurvival::ShowComplete() {
    if (!labelWaveComplete) return;
    // Hidden and shown again: the label's animation starts over.
    labelWaveComplete->SetActive(false);
    labelWaveComplete->SetActive(true);
}

void UIModeSurvival::ToggleShowGroupSupport() {
    // The group's own flag is flipped, whatever the state of its parents.
    if (groupSupportItems) groupSupportItems->SetActive(!groupSupportItems->activeSelf());
}
