#pragma once
// An invisible trigger of the map: touched by the hero it enters a zone,
// locks the current zone again, or spawns the next enemy pack (the pack
// number is the point's own object name). It acts once, on the hero only:
// a bullet, a drop or an enemy passing through leaves it armed.
#include "campaign/CampaignEnums.h"
#include "campaign/Zone.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

class MapTriggerPoint : public engine::Component {
public:
    MapTriggerPointType triggerType = MapTriggerPointType::EnterZone;
    engine::Ref<Zone> mainZone;
    int nextZoneId = 0;

    static void DeclareFields(engine::Fields<MapTriggerPoint>& f) {
        f.Add("triggerType", &MapTriggerPoint::triggerType)
            .Add("mainZone", &MapTriggerPoint::mainZone)
            .Add("nextZoneId", &MapTriggerPoint::nextZoneId);
    }
    const char* TypeName() const override { return "MapTriggerPoint"; }

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    // The action itself (also for tests and scene wiring).
    void Act();

private:
    bool used_ = false;
};
