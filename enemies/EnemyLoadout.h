#pragma once
// What the armed soldier kinds share when they are made and when they throw:
// the weapon picked for the battle's map, drawing orders of weapon parts, and
// an enemy grenade thrown at a point.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

class BaseEnemy;
class BaseGunEnemy;
class BaseUnit;

class EnemyLoadout {
public:
    EnemyLoadout() = delete;

    // The weapon index for the current battle: campaign map - 1, a random one
    // in survival, else 0; past the last of `count`, 0.
    static int MapIndex(int count);

    // A new copy of `prefab` under `parent` with its component T; nullptr
    // (logged with `who`) when the template is missing or has no T.
    template <class T>
    static T* Make(const engine::TemplateRef& prefab, engine::Transform* parent, const std::string& who) {
        engine::GameObject* go = prefab.Instantiate(parent);
        T* made = go ? go->GetComponent<T>() : nullptr;
        if (!made) {
            LogMissing(who, prefab.path);
            if (go) engine::GameObject::Destroy(go);
        }
        return made;
    }

    // The gun soldier's gun for this battle's map, one of `prefabs`, made
    // under `owner` and held on its gun bone; nullptr (logged with `who`)
    // when there is none.
    static BaseGunEnemy* MakeGun(const std::vector<engine::TemplateRef>& prefabs, BaseEnemy* owner,
                                 const std::string& who);
    // The gun's own sprite at `order`; nothing without a gun.
    static void SetGunOrder(BaseGunEnemy* gun, int order);

    static void SetOrder(std::vector<engine::Ref<engine::Renderer>>& parts, int order);
    // The sprite of a weapon object (on it or a child); nullptr when none.
    static void SetSpriteOrder(engine::GameObject* weapon, int order);

    // Turns a gun's fire point toward the target's body centre, so the shot
    // that leaves it flies at him wherever he stands.
    static void AimAt(engine::Transform* firePoint, BaseUnit* target);

    // One enemy grenade by `thrower` from `start` onto `end`, launched along
    // `direction` (x already mirrored), from the pool or `prefab`. Plays the
    // throw sound. False (logged) when no grenade could be had.
    static bool ThrowGrenade(BaseUnit* thrower, const engine::TemplateRef& prefab, engine::Vector3 start,
                             engine::Vector3 end, engine::Vector2 direction, float damage, float radius);

private:
    static void LogMissing(const std::string& who, const std::string& path);
};
