#include "menus/preview/GunPreviewRocketChaser.h"

#include "menus/preview/BulletPreviewRocketChaser.h"
#include "menus/preview/PoolingPreviewController.h"

REGISTER_COMPONENT(GunPreviewRocketChaser)

void GunPreviewRocketChaser::ReleaseBullet() {
    auto* rocket = dynamic_cast<BulletPreviewRocketChaser*>(TakeBullet());
    if (!rocket) return;
    const engine::Vector3 from = firePoint->position();
    const engine::Vector3 ready = rocketReadyPosition ? rocketReadyPosition->position() : from;
    rocket->Active(firePoint.get(), {ready.x, ready.y}, baseStats ? baseStats->BulletSpeed() : 0.0f,
                   PoolingPreviewController::Instance()->Group());
    ActiveMuzzle();
}
