/*
 * Makes the beam on waking, gives it the damage interval from the gun's stats and hides it until
 * Fire switches it on with the muzzle.
 */
#include "menus/preview/GunPreviewLaser.h"

#include "data/SO_GunStats.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

REGISTER_COMPONENT(GunPreviewLaser)

void GunPreviewLaser::Awake() {
    BaseGunPreview::Awake();
    CreateLaser();
}

void GunPreviewLaser::CreateLaser() {
    // A beam already set is kept, but still gets its interval and is hidden below.
    if (!laser && !laserPrefab.path.empty()) {
        engine::Transform* parent = firePoint ? firePoint.get() : transform();
        if (engine::GameObject* go = laserPrefab.Instantiate(parent)) {
            if (laserPoint) {
                // Placed at laserPoint yet still a child of its parent, so it moves along with it.
                go->transform()->SetPosition(laserPoint->position());
                go->transform()->SetRotation(laserPoint->rotation());
            }
            laser = go->GetComponent<BulletPreviewLaser>();
        }
    }
    if (!laser) return;
    // Without laser stats the beam keeps its own interval; only stats of another kind are
    // reported.
    if (const auto* s = dynamic_cast<const SO_GunLaserStats*>(baseStats.get()))
        laser->timeApplyDamage = s->TimeApplyDamage();
    else if (baseStats)
        engine::Log::Error("Gun preview " + std::to_string(id) + ": the laser's stat asset has no beam tick");
    laser->gameObject()->SetActive(false);
}

void GunPreviewLaser::ActiveLaser(bool isActive) {
    if (laser) laser->gameObject()->SetActive(isActive);
    if (isActive) {
        ActiveMuzzle();
    } else if (muzzle) {
        muzzle->gameObject()->SetActive(false);
    }
}
