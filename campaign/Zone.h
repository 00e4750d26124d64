#pragma once
// One area of a campaign map between two walls. Locked, its walls show and
// bound the camera until the zone's main units are dead; cleared, its end
// wall opens (unless something else opens the way) and its hidden objects
// appear.
#include <vector>

#include "campaign/CampaignEnums.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

class Zone : public engine::Component {
public:
    int id = 0;
    bool isFinalZone = false;
    bool isLockWallEndWhenClear = false;
    engine::Ref<engine::Collider2D> wallStart;
    CameraLockDirection wallStartLockDir = CameraLockDirection::Left;
    engine::Ref<engine::Collider2D> wallEnd;
    CameraLockDirection wallEndLockDir = CameraLockDirection::Right;
    std::vector<engine::Ref<engine::GameObject>> objectAppearWhenClear;

    static void DeclareFields(engine::Fields<Zone>& f) {
        f.Add("id", &Zone::id)
            .Add("isFinalZone", &Zone::isFinalZone)
            .Add("isLockWallEndWhenClear", &Zone::isLockWallEndWhenClear)
            .Add("wallStart", &Zone::wallStart)
            .Add("wallStartLockDir", &Zone::wallStartLockDir)
            .Add("wallEnd", &Zone::wallEnd)
            .Add("wallEndLockDir", &Zone::wallEndLockDir)
            .Add("objectAppearWhenClear", &Zone::objectAppearWhenClear);
    }
    const char* TypeName() const override { return "Zone"; }

    void Awake() override;
    void Start() override;

    // Shows both walls and bounds the camera by them.
    void Lock();
    void ShowObjects(bool isShow);
    void SetCameraMargin();
    void ShowWallStart(bool show);
    void ShowWallEnd(bool show);
    bool IsWallEndShown() const;
};
