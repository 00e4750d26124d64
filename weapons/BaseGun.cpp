/*
 * Loads a gun's per-level stats into plain fields and turns a trigger into shells, ammo use and
 * sound. Init fills the fields that the firing code reads, so it has to run before Attack. Attack
 * then goes through the virtual ReleaseBullet, which in this base only pays for the shot through
 * Spend and ConsumeAmmo. Ammo is tracked only for guns that the static data marks as special.
 */
#include "weapons/BaseGun.h"

#include "core/EventDispatcherExtension.h"
#include "core/SoundManager.h"
#include "data/GameData.h"
#include "data/PlayerGunData.h"
#include "data/StatAssetCache.h"
#include "data/StaticGunData.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "hud/UIController.h"

REGISTER_COMPONENT(BaseGun)

std::string BaseGun::StatsPath(int atLevel) const { return StatAssetCache::FormatPath(StatsPathFormat(), {atLevel}); }

void BaseGun::LoadStatsAsset() {
    // An empty path format means the kind has no asset; baseStats stays as it was and Init then
    // leaves the stat fields alone.
    if (!*StatsPathFormat()) return;
    baseStats = SO_GunStats::Load(StatsPath(level));
}

void BaseGun::Init(int newLevel) {
    LoadOnce(newLevel);
    // Ammo is read once per gun. ApplyOptions calls Init again, and a second read there would
    // overwrite the rounds counted since.
    if (!isInitialized) {
        isInitialized = true;
        ammo = GameData::playerGuns ? std::max(0, GameData::playerGuns->GetGunAmmo(id)) : 0;
    }
    if (baseStats) {
        damage = baseStats->Damage();
        attackTimePerSecond = baseStats->AttackTimePerSecond();
        criticalRate = baseStats->CriticalRate();
        criticalDamageBonus = baseStats->CriticalDamageBonus();
        hasCartouche = baseStats->HasCartouche();
        bulletSpeed = baseStats->BulletSpeed();
        bulletPerShoot = baseStats->BulletPerShoot();
    }
    const StaticGunData* entry = GameData::staticGunData ? GameData::staticGunData->GetData(id) : nullptr;
    // Only an entry marked special limits the ammo; a missing table or entry also gives unlimited
    // ammo.
    isInfinityAmmo = !(entry && entry->isSpecialGun);
    // Comes last because StockBullets sizes the pool from the fields set above: rate 4 with 2
    // bullets a shot gives 4 x 2 x 1.5 = 12, plus 3 cross bullets, 15 in all.
    StockProjectiles();
}

void BaseGun::Attack(const AttackData& attackData) {
    if (bulletTrash) bulletTrash->Play();
    ReleaseBullet(attackData);
    PlaySoundAttack();
}

void BaseGun::PlaySoundAttack() {
    auto clip = PickAttackSound();
    if (clip && audioSource) audioSource->PlayOneShot(clip);
}

void BaseGun::OnCreate() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    if (SoundManager* sm = SoundManager::Instance()) soundCartouche = sm->GetAudioClip("sfx_cartouche");
    EventDispatcherExtension::RegisterListener<bool>(this, EventID::ClickButtonShoot,
                                                     [this](engine::Component*, bool& isPressed) {
                                                         // The event fires for press and release alike; only
                                                         // the release (false) of a gun active in the scene
                                                         // makes the sound.
                                                         if (isPressed) return;
                                                         if (gameObject()->activeInHierarchy()) PlaySoundCartouche();
                                                     });
}

void BaseGun::PlaySoundCartouche() {
    if (!hasCartouche || !soundCartouche) return;
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySfx(soundCartouche, -15);
}

void BaseGun::ActiveMuzzle() {
    if (!muzzlePrefab) return;
    // The flash is built at the first shot and kept, so later shots only light it again.
    if (!muzzle) {
        engine::Transform* point = muzzlePoint ? muzzlePoint.get() : transform();
        engine::GameObject* go = muzzlePrefab.Instantiate(point->position(), point->parent());
        if (!go) return;
        go->transform()->SetRotation(point->rotation());
        muzzle = go->GetComponent<BaseMuzzle>();
        if (!muzzle) return;
    }
    muzzle->Active();
}

void BaseGun::ConsumeAmmo(int amount) {
    if (isInfinityAmmo) return;
    // The shot that takes the last round posts nothing; OutOfAmmo comes with the next trigger.
    if (ammo <= 0) {
        ammo = 0;
        EventDispatcherExtension::PostEvent(this, EventID::OutOfAmmo);
        return;
    }
    ammo = std::max(0, ammo - amount);
    if (UIController::Exists()) UIController::Instance()->UpdateGunTypeText(false, ammo);
}

bool BaseGun::Spend(int amount) {
    // Read before ConsumeAmmo, since 0 afterwards can also mean the last round was just spent.
    // With 2 rounds and an amount of 3, ammo drops to 0 and the result is still true.
    const bool wasEmpty = !isInfinityAmmo && ammo <= 0;
    ConsumeAmmo(amount);
    return !wasEmpty;
}

void BaseGun::ReleaseBullet(const AttackData&) { Spend(1); }

// The whole volley is charged at once, whatever number of rounds is left.
void BaseGun::ReleaseCrossBullets(const AttackData&, engine::Transform*, bool) { Spend(numberCrossBullet); }

void BaseGun::Jitter(engine::Transform* bullet) const {
    if (!firePoint || !bullet) return;
    const engine::Vector2 up = firePoint->up();
    const float d = engine::Random::Range(-0.15f, 0.15f);
    bullet->Translate({up.x * d, up.y * d, 0});
}

// Adds to the present rotation, so FireCross must aim the bullet first. Three cross bullets turn
// by 0, 22.5 and 45 degrees.
void BaseGun::TurnBy(engine::Transform* t, float degrees) { t->SetLocalRotation(t->localRotation() + degrees); }
