/*
 * Registers the guide with the HUD and turns a press of the start button into the StartFirstWave
 * event. The guide starts no wave itself; listeners of that event do the work.
 */
#include "survival/HudSurvivalGuide.h"

#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "engine/core/World.h"
#include "hud/UIController.h"

REGISTER_COMPONENT(HudSurvivalGuide)

void HudSurvivalGuide::Awake() {
    if (UIController* hud = engine::World::Get().FindObjectOfType<UIController>(true)) hud->RegisterSurvivalGuide(this);
    if (buttonStart) buttonStart->onClick.AddListener([this] { StartSurvival(); });
}

void HudSurvivalGuide::Open() {
    if (popup) popup->SetActive(true);
}

void HudSurvivalGuide::Close() {
    if (popup) popup->SetActive(false);
}

void HudSurvivalGuide::StartSurvival() {
    // The popup is already closed when listeners of the event run.
    Close();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(StaticValue::SOUND_SFX_START_MISSION);
    EventDispatcher::Instance()->PostEvent(EventID::StartFirstWave, this);
}
