#include "menus/preview/GunPreviewStandard.h"

#include "engine/core/Random.h"
#include "menus/preview/BaseBulletPreview.h"

REGISTER_COMPONENT(GunPreviewStandard)

void GunPreviewStandard::ReleaseBullet() {
    const int half = fan / 2;
    for (int i = -half; i <= fan - 1 - half; ++i) {
        BaseBulletPreview* b = Shoot();
        if (!b) return;
        if (fan > 1) b->transform()->SetRotation(b->transform()->rotation() + static_cast<float>(i) * fanStep);
        if (spreadUp > 0 && firePoint) {
            const engine::Vector2 up = firePoint->up();
            const float k = engine::Random::Range(-spreadUp, spreadUp);
            b->transform()->Translate({up.x * k, up.y * k, 0});
        }
        ActiveMuzzle();
    }
}
