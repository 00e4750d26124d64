/*
 * Runs the two walls of a map zone and the camera bounds taken from them. Awake hides the walls
 * and the listed objects, Lock shows both walls and sets the camera margins from their x
 * positions, and a ClearZone event carrying this zone's id hides the end wall again.
 */
#include "campaign/Zone.h"

#include "battle/CameraFollow.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT(Zone)

namespace {
const char* DirName(CameraLockDirection d) {
    switch (d) {
        case CameraLockDirection::Left: return "Left";
        case CameraLockDirection::Right: return "Right";
        case CameraLockDirection::Up: return "Up";
        case CameraLockDirection::Down: return "Down";
    }
    return "?";
}
void ShowWall(engine::Collider2D* wall, bool show) {
    if (wall && wall->gameObject()) wall->gameObject()->SetActive(show);
}
}  // namespace

void Zone::Awake() {
    ShowWall(wallStart.get(), false);
    ShowWall(wallEnd.get(), false);
    ShowObjects(false);
}

void Zone::Start() {
    // The bus is shared, so the handler must compare ids. Passing this as owner lets the bus drop
    // the callback once the zone is destroyed; the lambda's captured pointer would dangle
    // otherwise.
    EventDispatcher::Instance()->RegisterListener<int>(
        EventID::ClearZone,
        [this](EventDispatcher::Sender, int& zoneId) {
            // A final zone keeps its end wall up after it is cleared.
            if (zoneId == id && !isFinalZone) ShowWallEnd(false);
        },
        this);
}

void Zone::ShowWallStart(bool show) { ShowWall(wallStart.get(), show); }
void Zone::ShowWallEnd(bool show) { ShowWall(wallEnd.get(), show); }
bool Zone::IsWallEndShown() const { return wallEnd && wallEnd->gameObject() && wallEnd->gameObject()->activeSelf(); }

void Zone::Lock() {
    ShowWallStart(true);
    ShowWallEnd(true);
    SetCameraMargin();
}

void Zone::ShowObjects(bool isShow) {
    for (auto& obj : objectAppearWhenClear)
        if (obj) obj->SetActive(isShow);
}

void Zone::SetCameraMargin() {
    CameraFollow* camera = CameraFollow::Find();
    if (!camera || !wallStart || !wallEnd) return;
    const float startX = wallStart->transform()->position().x;
    const float endX = wallEnd->transform()->position().x;
    // The direction names the camera edge a wall holds. Start Left at x=10 with end Right at x=40
    // gives margins 10 and 40, and a mirrored zone with start Right at 40 and end Left at 10 gives
    // the same. Other pairings leave the margins as they were.
    if (wallStartLockDir == CameraLockDirection::Left && wallEndLockDir == CameraLockDirection::Right) {
        camera->SetMarginLeft(startX);
        camera->SetMarginRight(endX);
    } else if (wallStartLockDir == CameraLockDirection::Right && wallEndLockDir == CameraLockDirection::Left) {
        camera->SetMarginRight(startX);
        camera->SetMarginLeft(endX);
    } else {
        DebugCustom::Log(std::string("Invalid lock dir, wall start=") + DirName(wallStartLockDir) +
                         ", wall end=" + DirName(wallEndLockDir));
    }
}
