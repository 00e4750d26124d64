#pragma once
// What the floors below the campaign (the kernel, the units, the bosses) may
// ask of the campaign map without including it. The campaign map registers
// itself with GameController when it is built.
class BaseUnit;

class ICampaignMap {
public:
    virtual ~ICampaignMap() = default;
    // The zone the hero is in.
    virtual int GetCurrentZoneId() const = 0;
    // The camera's margins back to the map's own four markers.
    virtual void SetDefaultMapMargin() = 0;
    // Locks the current zone again (or opens it when it has no main units).
    virtual void LockCurrentZone() = 0;
    // One more main unit for the current zone (a helicopter, a boss).
    virtual void AddMainUnitToCurrentZone(BaseUnit* unit) = 0;
    // The y of the map's top margin marker.
    virtual float GetMarginTopY() const = 0;
    // How far x is along the stage, from the hero's spawn point (0) to the
    // map's end (1), clamped.
    virtual float GetStageProgress(float x) const = 0;
};
