#include "menus/preview/BaseGunPreview.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "menus/preview/BaseBulletPreview.h"
#include "menus/preview/PoolingPreviewController.h"

REGISTER_COMPONENT(BaseGunPreview)

void BaseGunPreview::Awake() {
    if (!statsPath.empty()) baseStats = SO_GunStats::Load(statsPath);
    if (!baseStats)
        engine::Log::Error("Gun preview " + std::to_string(id) + ": no stat asset at \"" + statsPath + "\"");
}

void BaseGunPreview::ActiveMuzzle() {
    if (muzzlePrefab.path.empty() || !muzzlePoint) return;
    if (!muzzle) {
        engine::GameObject* go = muzzlePrefab.Instantiate(muzzlePoint->parent());
        if (!go) return;
        go->transform()->SetPosition(muzzlePoint->position());
        go->transform()->SetRotation(muzzlePoint->rotation());
        muzzle = go->GetComponent<BaseMuzzle>();
        if (!muzzle) return;
    }
    muzzle->Active();
}

BaseBulletPreview* BaseGunPreview::Shoot() {
    if (bulletPrefab.path.empty() || !firePoint) return nullptr;
    PoolingPreviewController* pools = PoolingPreviewController::Instance();
    BaseBulletPreview* b = nullptr;
    if (BaseBulletPreview* kept = pools->Bullets(bulletPrefab.path).New()) b = kept;
    if (!b) {
        engine::GameObject* go = bulletPrefab.Instantiate(pools->Group());
        b = go ? go->GetComponent<BaseBulletPreview>() : nullptr;
        if (!b) return nullptr;
        b->pool = bulletPrefab.path;
    }
    b->Active(firePoint.get(), baseStats ? baseStats->BulletSpeed() : 0.0f, pools->Group());
    return b;
}
