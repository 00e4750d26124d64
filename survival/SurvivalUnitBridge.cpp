/*
 * Joins the survival floor to the unit classes through static helpers. A unit id is read straight
 * from a template's JSON, parents included, without making an object; Take makes the object and
 * keeps it only if it holds a unit. Calls meant for one kind of enemy try a dynamic_cast first and
 * do nothing when it fails, which covers a null unit as well as one of another kind. The only
 * state kept between calls is the log-once flag in ReleaseBomb.
 */
#include "survival/SurvivalUnitBridge.h"

#include "core/DebugCustom.h"
#include "enemies/BaseEnemy.h"
#include "enemies/EnemyBomber.h"
#include "enemies/EnemyHelicopter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

namespace {

// The first component of the root (following "template" roots) that carries
// an "id" field, or that is a unit kind.
int IdIn(const nlohmann::ordered_json& j, int depth) {
    // The depth limit ends a chain of templates that leads back to itself. The first document is
    // depth 0, so at most nine are read before the answer is -1.
    if (!j.is_object() || depth > 8) return -1;
    if (auto comps = j.find("components"); comps != j.end() && comps->is_array()) {
        for (const auto& c : *comps) {
            if (!c.is_object()) continue;
            // An integer "id" is accepted on a component of whatever type and is tested before the
            // type name. {"type":"EnemyX","id":7} gives 7, and the same component without an id
            // gives 0. An id that is not an integer is passed over, and the type decides.
            auto id = c.find("id");
            if (id != c.end() && id->is_number_integer()) return id->get<int>();
            auto type = c.find("type");
            if (type != c.end() && type->is_string()) {
                const std::string& t = type->get_ref<const std::string&>();
                // Searching backwards from position 0 can match only at the start, so this is a
                // prefix test.
                if (t == "TestUnit" || t.rfind("Enemy", 0) == 0) return 0;
            }
        }
    }
    // The parent is asked only when the template's own components settled nothing, so a child's
    // unit component wins over an inherited one.
    if (auto base = j.find("template"); base != j.end() && base->is_string()) {
        if (const auto* parent = engine::Template::Load(base->get<std::string>())) return IdIn(*parent, depth + 1);
    }
    return -1;
}

}  // namespace

int SurvivalUnitBridge::TemplateUnitId(const engine::TemplateRef& tpl) {
    // Compare the result with -1, not with 0: 0 is a valid id, given by a unit component that
    // declares none.
    if (tpl.empty() || !engine::Template::Exists(tpl.path)) return -1;
    const auto* j = engine::Template::Load(tpl.path);
    return j ? IdIn(*j, 0) : -1;
}

BaseUnit* SurvivalUnitBridge::Take(const engine::TemplateRef& tpl) {
    engine::GameObject* go = tpl.Instantiate();
    if (!go) return nullptr;
    BaseUnit* unit = go->GetComponent<BaseUnit>();
    if (!unit) {
        DebugCustom::LogError("[Survival] No unit in template=" + tpl.path);
        // The object already exists at this point, so it is destroyed rather than left in the
        // scene without an owner.
        engine::GameObject::Destroy(go);
    }
    return unit;
}

bool SurvivalUnitBridge::IsEnemy(const BaseUnit* unit) {
    if (!unit) return false;
    // The tag is read from the top of the hierarchy, so a unit on a child object counts when its
    // root is tagged.
    engine::Transform* root = unit->transform()->root();
    return root && root->gameObject()->tag() == "Enemy";
}

void SurvivalUnitBridge::SetSpawnFlags(BaseUnit* unit, bool canMove, bool canJump, bool isRunPassArea) {
    auto* enemy = dynamic_cast<BaseEnemy*>(unit);
    if (!enemy) return;
    enemy->canMove = canMove;
    enemy->canJump = canJump;
    enemy->isRunPassArea = isRunPassArea;
}

void SurvivalUnitBridge::ActiveSensor(BaseUnit* unit, bool isActive) {
    if (auto* enemy = dynamic_cast<BaseEnemy*>(unit)) enemy->ActiveSensor(isActive);
}

void SurvivalUnitBridge::SetFarSensorRadius(BaseUnit* unit, float radius) {
    auto* enemy = dynamic_cast<BaseEnemy*>(unit);
    // An enemy may have no far sensor, so both the cast and the sensor are checked.
    if (FarSensor* far = enemy ? enemy->farSensor.get() : nullptr) far->SetRadius(radius);
}

void SurvivalUnitBridge::SetDestinationMove(BaseUnit* unit, engine::Vector2 destination) {
    if (auto* enemy = dynamic_cast<BaseEnemy*>(unit)) enemy->SetDestinationMove(destination);
}

void SurvivalUnitBridge::PlayAnimationMove(BaseUnit* unit) {
    if (auto* enemy = dynamic_cast<BaseEnemy*>(unit)) enemy->PlayAnimationMove();
}

void SurvivalUnitBridge::PlayAnimationIdle(BaseUnit* unit) {
    if (auto* enemy = dynamic_cast<BaseEnemy*>(unit)) enemy->PlayAnimationIdle();
}

void SurvivalUnitBridge::SetInvisibleWhenActive(BaseUnit* unit) {
    auto* enemy = dynamic_cast<BaseEnemy*>(unit);
    if (!enemy) return;
    // The unit is already active here: it fades in from this moment.
    enemy->isInvisibleWhenActive = true;
    enemy->FadeIn();
}

void SurvivalUnitBridge::SetFirstFlightTarget(BaseUnit* unit) {
    if (auto* heli = dynamic_cast<EnemyHelicopter*>(unit)) heli->GetNextDestination();
}

void SurvivalUnitBridge::SetFlyFromRight(BaseUnit* unit) {
    if (auto* bomber = dynamic_cast<EnemyBomber*>(unit)) {
        bomber->isFromLeft = false;
        bomber->FaceFlight();
    }
}

void SurvivalUnitBridge::Face(BaseUnit* unit, bool right) {
    if (!unit) return;
    engine::Vector3 s = unit->transform()->localScale();
    // Taking the size without its sign makes repeated calls harmless: a scale of -2 faced right
    // becomes 2 and stays 2, and faced left it becomes -2 again.
    float x = s.x < 0 ? -s.x : s.x;
    s.x = right ? x : -x;
    unit->transform()->SetLocalScale(s);
}

float SurvivalUnitBridge::MoveSpeed(const BaseUnit* unit) {
    float speed = unit && unit->baseStats ? unit->baseStats->MoveSpeed() : 0;
    // A null unit, missing stats and a zero or negative speed all end as 1, so a caller can divide
    // a distance by the result.
    return speed > 0 ? speed : 1;
}

void SurvivalUnitBridge::ReleaseBomb(const engine::TemplateRef& bombTemplate, engine::Vector2 position, float damage) {
    if (bombTemplate.empty() || !engine::Template::Exists(bombTemplate.path)) {
        // Once, not once per bomb of every run.
        static bool logged = false;
        if (!logged) DebugCustom::LogError("[Survival] No support bomb template=" + bombTemplate.path);
        logged = true;
        return;
    }
    bombTemplate.Instantiate({position.x, position.y, 0});
    (void)damage;
}
