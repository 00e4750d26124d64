#include "menus/preview/GunPreviewRocketChaser.h"

#include "engine/core/World.h"
#include "menus/preview/BulletPreviewRocketChaser.h"
#include "menus/preview/DummyPreview.h"
#include "menus/preview/PoolingPreviewController.h"

REGISTER_COMPONENT(GunPreviewRocketChaser)

void GunPreviewRocketChaser::ReleaseBullet() {
    auto* rocket = dynamic_cast<BulletPreviewRocketChaser*>(TakeBullet());
    if (!rocket) return;
    const engine::Vector3 from = firePoint->position();
    const engine::Vector3 ready = rocketReadyPosition ? rocketReadyPosition->position() : from;
    rocket->Active(firePoint.get(), {ready.x, ready.y}, baseStats ? baseStats->BulletSpeed() : 0.0f,
                   PoolingPreviewController::Instance()->Group());
    // The rocket rises above the dummy's head: it homes on the dummy so the
    // shot is seen to land.
    if (!dummy) dummy = engine::World::Get().FindObjectOfType<DummyPreview>();
    if (dummy) dummy->FocusOnThis(rocket);
    ActiveMuzzle();
}
