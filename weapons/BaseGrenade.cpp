/*
 * Carries a grenade from the pool through a throw and back. Create supplies one, Active places and
 * launches it, a collision explodes it at once or lights a fuse, and Explode deals the damage,
 * reports the kills and calls Deactive, which stores it again. isExploding is set by the first
 * contact that counts and cleared only by Active, so each throw has one blast.
 */
#include "weapons/BaseGrenade.h"

#include <algorithm>
#include <cmath>

#include "battle/BaseBullet.h"
#include "battle/BaseEffect.h"
#include "battle/BaseUnit.h"
#include "battle/EffectTextBANG.h"
#include "battle/PoolingController.h"
#include "core/EventDispatcherExtension.h"
#include "core/StaticValue.h"
#include "data/GameData.h"
#include "data/StatAssetCache.h"
#include "data/StaticGrenadeData.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "weapons/ImpactFx.h"
#include "weapons/WeaponDataCheck.h"

REGISTER_COMPONENT(BaseGrenade)

void BaseGrenade::LoadScriptableObject() {
    const StaticGrenadeData* entry = GameData::staticGrenadeData ? GameData::staticGrenadeData->GetData(id) : nullptr;
    // The level fills the placeholder: level 3 turns the default path's ending into
    // "grenade_base_lv3".
    const std::string path =
        StatAssetCache::FormatPath(entry && !entry->statsPath.empty() ? entry->statsPath : kDefaultStatsPath, {level});
    baseStats = SO_GrenadeStats::Load(path);
    if (baseStats)
        WeaponDataCheck::Above(baseStats->Radius(), WeaponDataCheck::kMinSplashRadius, baseStats->Radius(), path,
                               "_radius");
}

void BaseGrenade::Awake() {
    if (!rigid) rigid = GetComponent<engine::Rigidbody2D>();
}

BaseGrenade* BaseGrenade::Create(const engine::TemplateRef& prefab) {
    PoolingController* pc = PoolingController::Instance();
    // A reused grenade still carries the state of its last throw, so it must go through Active
    // before use.
    if (BaseGrenade* g = pc->poolBaseGrenade.New()) return g;
    engine::GameObject* go = prefab.Instantiate();
    // Stays null when the template builds nothing or lacks this component, and the caller then
    // gets null.
    BaseGrenade* made = go ? go->GetComponent<BaseGrenade>() : nullptr;
    // The first throw stocks the next grenades and their texts asleep, so
    // later throws and blasts build nothing mid-fight.
    if (made) {
        pc->Prewarm(pc->poolBaseGrenade, prefab, kStockGrenades, nullptr, true);
        pc->Prewarm(pc->poolTextBANG, made->effectTextPrefab, kStockTexts, nullptr, true);
    }
    return made;
}

void BaseGrenade::Active(const AttackData& data, engine::Vector3 startPoint, engine::Vector2 throwForce,
                         engine::Transform* parent) {
    isExploding = false;
    attackData = data;
    transform()->SetPosition(startPoint);
    transform()->SetParent(parent, true);
    gameObject()->SetActive(true);
    if (rigid) rigid->AddForce(throwForce, engine::ForceMode2D::Impulse);
}

void BaseGrenade::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // A contact can still be reported after the grenade was put away; it must not set off another
    // blast.
    if (!gameObject()->activeInHierarchy()) return;
    engine::GameObject* root = collision.root;
    if (root && root->CompareTag(StaticValue::TAG_ENEMY)) {
        // With the fuse already burning, touching an enemy does not shorten it.
        if (isExploding) return;
        isExploding = true;
        Explode();
        return;
    }
    // The hero's touch does not light the fuse, and further contacts do not restart it.
    if ((root && root->CompareTag(StaticValue::TAG_PLAYER)) || isExploding) return;
    isExploding = true;
    StartCoroutine(DelayedExplode());
}

engine::Coroutine BaseGrenade::DelayedExplode() {
    co_await StaticValue::waitHalfSec;
    Explode();
}

void BaseGrenade::Explode() {
    // Copied because the impact effect needs the point after Deactive has given the grenade back.
    const engine::Vector3 p = transform()->position();
    const float radius = attackData.radiusDealDamage;
    const float throwDamage = attackData.damage;
    // The buffer holds ten colliders, which bounds both the hits and the kill list below.
    const int n = engine::Physics2D::OverlapCircleNonAlloc({p.x, p.y}, radius, victims, layerVictim);
    std::array<BaseUnit*, kMaxVictims> killed{};
    int kills = 0;
    for (int i = 0; i < n; ++i) {
        BaseUnit* unit = BaseBullet::FindEnemyUnit(victims[i]);
        if (!unit) continue;
        // Taken before the damage, so a unit that was already dead is not counted as a kill of
        // this blast.
        const bool wasDead = unit->isDead;
        // Falloff is measured to the body centre, or to the unit's own position when it has none.
        engine::Vector3 c =
            unit->BodyCenterPoint() ? unit->BodyCenterPoint()->position() : unit->transform()->position();
        const float dx = c.x - p.x, dy = c.y - p.y;
        // A fresh copy for each hit keeps one victim's reduced damage from carrying over to the
        // next.
        AttackData hit = attackData;
        hit.damage = throwDamage * WeaponDataCheck::SplashFactor(std::sqrt(dx * dx + dy * dy), radius);
        unit->TakeDamage(hit);
        // One kill per enemy this blast killed, however many of its colliders it reached.
        if (!wasDead && unit->isDead && unit->CompareTag(StaticValue::TAG_ENEMY) &&
            std::find(killed.begin(), killed.begin() + kills, unit) == killed.begin() + kills)
            killed[kills++] = unit;
    }
    lastKillCount = kills;
    EventDispatcherExtension::PostEvent(this, EventID::GrenadeKillEnemyAtOnce, kills);
    Deactive();
    ImpactFx::Show(EffectObjectName::BulletImpactExplodeLarge, p, 0.15f, 0.35f, "sfx_explosive");
    SpawnEffectText();
}

void BaseGrenade::SpawnEffectText() {
    if (!effectTextPrefab) return;
    // Still valid after Deactive, which hides the grenade without moving it.
    const engine::Vector3 p = transform()->position();
    EffectTextBANG* text = PoolingController::Instance()->poolTextBANG.New();
    if (!text) {
        engine::GameObject* go = effectTextPrefab.Instantiate();
        text = go ? go->GetComponent<EffectTextBANG>() : nullptr;
    }
    if (text) text->Active({p.x, p.y + 1.5f, 0}, nullptr);
}

void BaseGrenade::Deactive() {
    // Ends a pending fuse, which could otherwise go off during the next throw of this pooled
    // object.
    CancelInvoke();
    StopAllCoroutines();
    gameObject()->SetActive(false);
    PoolingController::Instance()->poolBaseGrenade.Store(this);
}
