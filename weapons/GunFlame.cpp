/*
 * Turns the shoot button into a burning flame. A press or release event reaches ActiveFlame, which
 * lights or puts out the linked Flame; that object then deals the damage and charges ammunition
 * back to this gun.
 */
#include "weapons/GunFlame.h"

#include "battle/Shooter.h"
#include "core/EventDispatcherExtension.h"
#include "engine/core/GameObject.h"
#include "weapons/Flame.h"
#include "weapons/WeaponDataCheck.h"

REGISTER_COMPONENT(GunFlame)

void GunFlame::LoadScriptableObject() {
    LoadStatsAsset();
    const auto* s = StatsAs<SO_GunFlameStats>();
    if (!s) return;
    WeaponDataCheck::Above(s->TimeApplyDamage(), 0, Flame::kFallbackTick, StatsPath(level), "_timeApplyDamage");
}

void GunFlame::OnCreate() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    shooter = Shooter::Of(gameObject());
    // The flame needs this link to read its tick, find the shooter and spend ammunition.
    if (flame) flame->gun = this;
    EventDispatcherExtension::RegisterListener<bool>(
        this, EventID::ClickButtonShoot, [this](engine::Component*, bool& isPressed) { ActiveFlame(isPressed); });
}

void GunFlame::ActiveFlame(bool isActive) {
    if (!shooter) shooter = Shooter::Of(gameObject());
    // Button events can arrive while the gun is put away; they are ignored then, as OnDisable has
    // already put the flame out.
    if (!gameObject()->activeInHierarchy() || !flame) return;
    if (!isActive) {
        flame->Deactive();
        return;
    }
    if (ammo > 0 || isInfinityAmmo) {
        flame->Active();
        return;
    }
    ammo = 0;
    EventDispatcherExtension::PostEvent(this, EventID::OutOfAmmo);
}

void GunFlame::OnEnable() {
    if (!shooter) shooter = Shooter::Of(gameObject());
    // Lights the flame for a button that was already held when the gun came on, without waiting
    // for a new press.
    if (shooter && shooter->IsFireButtonHeld()) ActiveFlame(true);
}

void GunFlame::OnDisable() {
    if (flame) flame->Deactive();
}
