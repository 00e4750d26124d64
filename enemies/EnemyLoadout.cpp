/*
 * Picks and mounts weapons for armed enemies and launches their grenades, as stateless helpers
 * working on the objects handed in. MakeGun asks MapIndex for a slot, builds that template under
 * the owner through Make, then binds the gun to the owner's skeleton and gun bone. The order
 * setters skip parts that are absent, so a soldier without a gun can still call them.
 */
#include "enemies/EnemyLoadout.h"

#include <cmath>

#include "battle/AttackData.h"
#include "battle/BaseUnit.h"
#include "battle/PoolingController.h"
#include "core/DebugCustom.h"
#include "core/SoundManager.h"
#include "data/GameData.h"
#include "data/MapUtils.h"
#include "enemies/BaseEnemy.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/BaseGrenadeEnemy.h"
#include "weapons/BaseGunEnemy.h"

int EnemyLoadout::MapIndex(int count) {
    int index = 0;
    if (GameData::mode == GameMode::Campaign) {
        if (GameData::currentStage) {
            if (const auto number = MapUtils::ParseStageId(GameData::currentStage->id)) index = number->map - 1;
        }
    } else if (GameData::mode == GameMode::Survival && count > 0) {
        // The count > 0 test above keeps the upper bound from dropping to -1.
        index = engine::Random::Range(0, count - 1);
    }
    // With three prefabs, map 3 gives index 2, while map 4 gives 3, which is out of range and
    // becomes 0. A count of 0 also returns 0, so callers must rule out an empty list before
    // indexing with the result.
    return index >= 0 && index < count ? index : 0;
}

BaseGunEnemy* EnemyLoadout::MakeGun(const std::vector<engine::TemplateRef>& prefabs, BaseEnemy* owner,
                                    const std::string& who) {
    if (prefabs.empty()) {
        DebugCustom::LogError("Gun prefabs length = 0");
        return nullptr;
    }
    const int index = MapIndex(static_cast<int>(prefabs.size()));
    BaseGunEnemy* made = Make<BaseGunEnemy>(prefabs[static_cast<size_t>(index)], owner->transform(), who);
    // A failed Make has already been logged, so null simply passes through to the caller.
    if (made) made->Active(owner->skeletonAnimation.get(), owner->gunBone);
    return made;
}

void EnemyLoadout::SetGunOrder(BaseGunEnemy* gun, int order) {
    if (!gun) return;
    if (engine::SpriteRenderer* s = gun->spr.get()) s->sortingOrder = order;
}

void EnemyLoadout::SetOrder(std::vector<engine::Ref<engine::Renderer>>& parts, int order) {
    for (auto& part : parts)
        if (engine::Renderer* r = part.get()) r->sortingOrder = order;
}

void EnemyLoadout::SetSpriteOrder(engine::GameObject* weapon, int order) {
    if (!weapon) return;
    engine::SpriteRenderer* s = weapon->GetComponent<engine::SpriteRenderer>();
    // A child is searched only when the weapon object carries no sprite itself.
    if (!s) s = weapon->GetComponentInChildren<engine::SpriteRenderer>(true);
    if (s) s->sortingOrder = order;
}

void EnemyLoadout::LogMissing(const std::string& who, const std::string& path) {
    DebugCustom::LogError("[" + who + "] Weapon template missing or of another kind: " + path);
}

void EnemyLoadout::AimAt(engine::Transform* firePoint, BaseUnit* target) {
    if (!firePoint || !target) return;
    const engine::Vector3 from = firePoint->position();
    const engine::Vector3 to = target->BodyCenterPoint()->position();
    const float dx = to.x - from.x, dy = to.y - from.y;
    // Coinciding points give no direction, so the fire point keeps its rotation.
    if (dx == 0 && dy == 0) return;
    // The factor is 180 / pi: a target 1 right and 1 up of the fire point gives 45 degrees.
    firePoint->SetRotation(std::atan2(dy, dx) * 57.29578f);
}

bool EnemyLoadout::ThrowGrenade(BaseUnit* thrower, const engine::TemplateRef& prefab, engine::Vector3 start,
                                engine::Vector3 end, engine::Vector2 direction, float damage, float radius) {
    PoolingController* pools = PoolingController::Exists() ? PoolingController::Instance() : nullptr;
    BaseGrenadeEnemy* grenade = pools ? pools->poolBaseGrenadeEnemy.New() : nullptr;
    // Reached both without a pooling controller and when the pool hands back nothing.
    if (!grenade) grenade = Make<BaseGrenadeEnemy>(prefab, nullptr, "Enemy grenade");
    if (!grenade) return false;
    const AttackData record(thrower, damage, radius, false, WeaponType::NormalGun, -1);
    grenade->Active(record, start, {end.x, end.y, 0}, direction, pools ? pools->groupGrenade.get() : nullptr);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx("sfx_throw_grenade", 0);
    return true;
}
