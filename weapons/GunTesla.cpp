/*
 * Keeps one Tesla object under the gun and switches it on and off with the fire button. OnCreate
 * builds it before listening for button events, and OnEnable lights it again if the button is
 * still held.
 */
#include "weapons/GunTesla.h"

#include "battle/Shooter.h"
#include "core/EventDispatcherExtension.h"
#include "engine/core/GameObject.h"
#include "weapons/Tesla.h"
#include "weapons/WeaponDataCheck.h"

REGISTER_COMPONENT(GunTesla)

void GunTesla::LoadScriptableObject() {
    LoadStatsAsset();
    const auto* s = StatsAs<SO_GunTeslaStats>();
    if (!s) return;
    WeaponDataCheck::Above(s->TimeApplyDamage(), 0, Tesla::kFallbackTick, StatsPath(level), "_timeApplyDamage");
}

void GunTesla::OnCreate() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    shooter = Shooter::Of(gameObject());
    CreateTesla();
    EventDispatcherExtension::RegisterListener<bool>(
        this, EventID::ClickButtonShoot, [this](engine::Component*, bool& isPressed) { ActiveTesla(isPressed); });
}

void GunTesla::CreateTesla() {
    if (tesla || !teslaPrefab) return;
    // The placement falls back from teslaPoint to firePoint to the gun itself; the parent skips
    // teslaPoint.
    engine::Transform* point = teslaPoint ? teslaPoint.get() : (firePoint ? firePoint.get() : transform());
    engine::Transform* parent = firePoint ? firePoint.get() : transform();
    engine::GameObject* go = teslaPrefab.Instantiate(point->position(), parent);
    if (!go) return;
    go->transform()->SetRotation(point->rotation());
    tesla = go->GetComponent<Tesla>();
    if (tesla) tesla->gun = this;
    // Stays dark until ActiveTesla switches it on.
    go->SetActive(false);
}

void GunTesla::ActiveTesla(bool isActive) {
    if (!shooter) shooter = Shooter::Of(gameObject());
    if (!gameObject()->activeInHierarchy()) return;
    // Only switching on needs ammunition, so a release still gets through with none left.
    if (isActive && ammo <= 0 && !isInfinityAmmo) {
        ammo = 0;
        EventDispatcherExtension::PostEvent(this, EventID::OutOfAmmo);
        return;
    }
    if (tesla) tesla->Active(isActive);
}

void GunTesla::OnEnable() {
    if (!shooter) shooter = Shooter::Of(gameObject());
    if (shooter && shooter->IsFireButtonHeld()) ActiveTesla(true);
}

void GunTesla::OnDisable() {
    // Bypasses ActiveTesla, which returns early for a gun that is inactive in the hierarchy.
    if (tesla) tesla->Active(false);
}
