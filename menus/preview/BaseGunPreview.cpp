/*
 * Loads the gun's stat asset, plays the parts of a shot and supplies bullets to the kinds that
 * override ReleaseBullet. Fire plays the cases and then calls that hook, where a kind can use
 * Shoot: TakeBullet finds or makes the bullet, and its Active sends it. The muzzle and the sound
 * are separate calls that Fire does not make.
 */
#include "menus/preview/BaseGunPreview.h"

#include "core/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "menus/preview/BaseBulletPreview.h"
#include "menus/preview/PoolingPreviewController.h"

REGISTER_COMPONENT(BaseGunPreview)
// Guns whose show is carried by their template (the bolt, the flame).
REGISTER_COMPONENT_AS(BaseGunPreview, GunPreviewTesla)
REGISTER_COMPONENT_AS(BaseGunPreview, GunPreviewFlame)

void BaseGunPreview::Awake() {
    if (!statsPath.empty()) baseStats = SO_GunStats::Load(statsPath);
    if (!baseStats)
        engine::Log::Error("Gun preview " + std::to_string(id) + ": no stat asset at \"" + statsPath + "\"");
}

void BaseGunPreview::Fire() {
    if (bulletTrash) bulletTrash->Play();
    ReleaseBullet();
}

void BaseGunPreview::PlaySoundAttack() {
    if (soundAttack) SoundManager::Instance()->PlaySfx(soundAttack, 0);
}

void BaseGunPreview::ActiveMuzzle() {
    if (muzzlePrefab.path.empty() || !muzzlePoint) return;
    // Made on first use and kept. It takes the muzzle point's pose once, here, and later shots
    // only activate it again.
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

BaseBulletPreview* BaseGunPreview::TakeBullet() {
    if (bulletPrefab.path.empty() || !firePoint) return nullptr;
    PoolingPreviewController* pools = PoolingPreviewController::Instance();
    if (BaseBulletPreview* kept = pools->Bullets(bulletPrefab.path).New()) return kept;
    engine::GameObject* go = bulletPrefab.Instantiate(pools->Group());
    BaseBulletPreview* b = go ? go->GetComponent<BaseBulletPreview>() : nullptr;
    // The template's path doubles as the pool's name, so Deactive stores the bullet where the
    // lookup above will find it.
    if (b) b->pool = bulletPrefab.path;
    return b;
}

BaseBulletPreview* BaseGunPreview::Shoot() {
    BaseBulletPreview* b = TakeBullet();
    // With no stat asset the bullet is still sent, at speed 0.
    if (b)
        b->Active(firePoint.get(), baseStats ? baseStats->BulletSpeed() : 0.0f,
                  PoolingPreviewController::Instance()->Group());
    return b;
}
