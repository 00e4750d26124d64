/*
 * Serves many guns with one release routine: each shot sends out a fan of bullets, turning and
 * shifting each one as the template's data asks.
 */
#include "menus/preview/GunPreviewStandard.h"

#include "engine/core/Random.h"
#include "menus/preview/BaseBulletPreview.h"

REGISTER_COMPONENT(GunPreviewStandard)
// The guns that differ only by their template's data (bullet kind, scatter,
// fan).
REGISTER_COMPONENT_AS(GunPreviewStandard, GunPreviewUzi)
REGISTER_COMPONENT_AS(GunPreviewStandard, GunPreviewM4)
REGISTER_COMPONENT_AS(GunPreviewStandard, GunPreviewScarH)
REGISTER_COMPONENT_AS(GunPreviewStandard, GunPreviewAWP)
REGISTER_COMPONENT_AS(GunPreviewStandard, GunPreviewShotgun)
REGISTER_COMPONENT_AS(GunPreviewStandard, GunPreviewP100)
REGISTER_COMPONENT_AS(GunPreviewStandard, GunPreviewBullpup)
REGISTER_COMPONENT_AS(GunPreviewStandard, GunPreviewSniperRifle)
REGISTER_COMPONENT_AS(GunPreviewStandard, GunPreviewTeslaMini)
REGISTER_COMPONENT_AS(GunPreviewStandard, GunPreviewSpread)
REGISTER_COMPONENT_AS(GunPreviewStandard, GunPreviewFamas)
REGISTER_COMPONENT_AS(GunPreviewStandard, GunPreviewSplit)
REGISTER_COMPONENT_AS(GunPreviewStandard, GunPreviewFireball)

void GunPreviewStandard::ReleaseBullet() {
    // Centres the fan on the aim: five bullets give i from -2 to 2, or -20 to 20 degrees at a step
    // of 10. An even count leans to the negative side, four giving -2 to 1.
    const int half = fan / 2;
    for (int i = -half; i <= fan - 1 - half; ++i) {
        BaseBulletPreview* b = Shoot();
        // When no bullet can be had, the rest of the fan is dropped.
        if (!b) return;
        if (fan > 1) b->transform()->SetRotation(b->transform()->rotation() + static_cast<float>(i) * fanStep);
        if (spreadUp > 0 && firePoint) {
            const engine::Vector2 up = firePoint->up();
            // Each bullet draws its own shift across the line of fire; its heading is unchanged.
            const float k = engine::Random::Range(-spreadUp, spreadUp);
            b->transform()->Translate({up.x * k, up.y * k, 0});
        }
        ActiveMuzzle();
    }
}
