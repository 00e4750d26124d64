/*
 * Hands its flag to the current campaign mode when the hero enters, then deactivates its own
 * object, even when there is no mode to tell.
 */
#include "campaign/TriggerPointActiveAutoSpawn.h"

#include "campaign/CampaignModeController.h"
#include "campaign/TriggerUtils.h"
#include "engine/core/GameObject.h"

REGISTER_COMPONENT(TriggerPointActiveAutoSpawn)

void TriggerPointActiveAutoSpawn::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!TriggerUtils::IsPlayerRoot(other)) return;
    if (CampaignModeController* mode = CampaignModeController::Current())
        mode->SetAllowSpawnSideEnemy(isActiveAutoSpawn);
    gameObject()->SetActive(false);
}
