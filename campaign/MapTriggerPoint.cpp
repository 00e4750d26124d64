/*
 * Turns a touch into a single map action. Start settles which zone or pack the point refers to,
 * OnTriggerEnter2D lets only the hero through, and Act carries out the action and switches the
 * object off. Entering a zone is posted as an event, while locking and pack creation are direct
 * calls.
 */
#include "campaign/MapTriggerPoint.h"

#include <charconv>

#include "battle/GameController.h"
#include "battle/ICampaignMap.h"
#include "campaign/CampaignModeController.h"
#include "campaign/TriggerUtils.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT(MapTriggerPoint)

void MapTriggerPoint::Start() {
    // A point with no zone set takes the one on its parent object.
    if (triggerType == MapTriggerPointType::EnterZone && !mainZone) {
        if (engine::Transform* parent = transform()->parent()) mainZone = parent->gameObject()->GetComponent<Zone>();
    }
    if (triggerType == MapTriggerPointType::LoadNextEnemyPack) {
        const std::string& name = gameObject()->name;
        int pack = 0;
        auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), pack);
        // The whole name must be a number: "3" selects pack 3, while "3a" keeps the `nextZoneId`
        // from the settings.
        if (ec == std::errc() && end == name.data() + name.size())
            nextZoneId = pack;
        else if (nextZoneId == 0)
            DebugCustom::LogError("[MapTriggerPoint] Pack trigger name is not a number: " + name);
    }
}

void MapTriggerPoint::OnTriggerEnter2D(engine::Collider2D* other) {
    if (used_ || !TriggerUtils::IsPlayerRoot(other)) return;
    Act();
}

void MapTriggerPoint::Act() {
    if (used_) return;
    // Set before the action, so a call arriving while it runs does nothing.
    used_ = true;
    switch (triggerType) {
        case MapTriggerPointType::EnterZone:
            if (!mainZone) {
                DebugCustom::LogError("Main zone NULL");
            } else {
                int id = mainZone->id;
                EventDispatcher::Instance()->PostEvent(EventID::EnterZone, this, id);
            }
            break;
        case MapTriggerPointType::LockZone:
            if (GameController::Exists())
                if (ICampaignMap* map = GameController::Instance()->CampaignMap()) map->LockCurrentZone();
            break;
        case MapTriggerPointType::LoadNextEnemyPack:
            if (CampaignModeController* mode = CampaignModeController::Current()) mode->CreateEnemyInZone(nextZoneId);
            break;
    }
    gameObject()->SetActive(false);
}
