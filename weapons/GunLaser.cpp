/*
 * Controls one beam object that is created once, parented to the gun and from then on only
 * switched on and off. Button events and OnEnable go through ActiveLaser, which checks ammunition
 * at switch-on; while the beam burns, LaserByGun uses ammunition tick by tick through its gun
 * pointer.
 */
#include "weapons/GunLaser.h"

#include "battle/Shooter.h"
#include "core/EventDispatcherExtension.h"
#include "engine/core/GameObject.h"
#include "weapons/LaserByGun.h"
#include "weapons/WeaponDataCheck.h"

REGISTER_COMPONENT(GunLaser)

void GunLaser::LoadScriptableObject() {
    LoadStatsAsset();
    const auto* s = StatsAs<SO_GunLaserStats>();
    if (!s) return;
    WeaponDataCheck::Above(s->TimeApplyDamage(), 0, LaserByGun::kFallbackTick, StatsPath(level), "_timeApplyDamage");
}

void GunLaser::OnCreate() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    shooter = Shooter::Of(gameObject());
    CreateLaser();
    EventDispatcherExtension::RegisterListener<bool>(
        this, EventID::ClickButtonShoot, [this](engine::Component*, bool& isPressed) { ActiveLaser(isPressed); });
}

void GunLaser::CreateLaser() {
    // Does nothing once a beam exists, so it can be called again without making a second one.
    if (laser || !laserPrefab) return;
    engine::Transform* point = laserPoint ? laserPoint.get() : (firePoint ? firePoint.get() : transform());
    engine::Transform* parent = firePoint ? firePoint.get() : transform();
    engine::GameObject* go = laserPrefab.Instantiate(point->position(), parent);
    if (!go) return;
    go->transform()->SetRotation(point->rotation());
    laser = go->GetComponent<LaserByGun>();
    // The beam reads its tick time, shooter and ammunition through this pointer, so it is set
    // before the first switch-on.
    if (laser) laser->gun = this;
    go->SetActive(false);
}

void GunLaser::ActiveLaser(bool isActive) {
    if (!shooter) shooter = Shooter::Of(gameObject());
    if (!gameObject()->activeInHierarchy()) return;
    // Switched off again at once, so a press with no ammunition leaves no muzzle lit.
    if (!muzzle) {
        ActiveMuzzle();
        if (muzzle) muzzle->Deactive();
    }
    if (isActive && ammo <= 0 && !isInfinityAmmo) {
        ammo = 0;
        EventDispatcherExtension::PostEvent(this, EventID::OutOfAmmo);
        return;
    }
    if (laser) laser->Active(isActive);
    if (muzzle) {
        if (isActive)
            muzzle->Active();
        else
            muzzle->Deactive();
    }
}

void GunLaser::OnEnable() {
    // Shown again while the button is still held: the beam comes back
    // without a new press. Auto fire does not count as a held button.
    if (!shooter) shooter = Shooter::Of(gameObject());
    if (shooter && shooter->IsFireButtonHeld()) ActiveLaser(true);
}

void GunLaser::OnDisable() {
    // ActiveLaser ignores calls while the gun is inactive in the hierarchy, so the beam is
    // switched off directly.
    if (laser) laser->Active(false);
}
