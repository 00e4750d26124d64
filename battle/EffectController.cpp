/*
 * Looks up particle systems by enum value and plays them in place, while floating texts are taken
 * from the PoolingController's pools and created from templates only when a pool has none to give.
 * Instance creates the controller on demand, and Awake and OnDestroy keep the shared instance_
 * reference pointing at a single survivor across scene loads. A critical hit's badge also brings a
 * camera shake and a sound.
 */
#include "battle/EffectController.h"

#include "battle/CameraFollow.h"
#include "battle/EffectTextCRIT.h"
#include "battle/PoolingController.h"
#include "battle/TextDamage.h"
#include "core/DebugCustom.h"
#include "core/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

REGISTER_COMPONENT(EffectController)

void EffectController::DeclareFields(engine::Fields<EffectController>& f) {
    f.Add("textDamageTMP", &EffectController::textDamageTMP)
        .Add("textCRIT", &EffectController::textCRIT)
        .Add("fxBulletImpact", &EffectController::fxBulletImpact)
        .Add("fxBulletImpactExplodeSmall", &EffectController::fxBulletImpactExplodeSmall)
        .Add("fxBulletImpactExplodeMedium", &EffectController::fxBulletImpactExplodeMedium)
        .Add("fxExplosiveBomb", &EffectController::fxExplosiveBomb)
        .Add("fxExplosiveGas", &EffectController::fxExplosiveGas)
        .Add("fxWoodBoxBroken", &EffectController::fxWoodBoxBroken)
        .Add("fxBulletImpactExplodeLarge", &EffectController::fxBulletImpactExplodeLarge)
        .Add("fxExplosiveC4", &EffectController::fxExplosiveC4)
        .Add("fxExplosiveMultiple", &EffectController::fxExplosiveMultiple)
        .Add("fxStoneRainExplosion", &EffectController::fxStoneRainExplosion)
        .Add("fxStoneBrokenSmall", &EffectController::fxStoneBrokenSmall)
        .Add("fxStoneBrokenMedium", &EffectController::fxStoneBrokenMedium)
        .Add("fxGroundSmoke", &EffectController::fxGroundSmoke)
        .Add("fxBulletImpactSplitGun", &EffectController::fxBulletImpactSplitGun)
        .Add("fxBulletImpactTeslaMini", &EffectController::fxBulletImpactTeslaMini);
}

// Tries the live controller, then the template, then a bare object. The bare one has no effects or
// text templates assigned, but callers still get an object to call.
EffectController* EffectController::Instance() {
    if (instance_) return instance_.get();
    if (engine::GameObject* go = engine::Template::Instantiate(kTemplatePath)) {
        if (auto* c = go->GetComponent<EffectController>()) {
            instance_ = c;  // Awake has run: the template's object was active
            return c;
        }
        DebugCustom::LogError(std::string("No EffectController on ") + kTemplatePath);
        // The copy without the component is removed so that it doesn't linger beside the bare
        // controller made next.
        engine::GameObject::Destroy(go);
    }
    auto* go = engine::GameObject::Create("Effect Controller");
    // This path leaves it to Awake to record the new controller in instance_.
    return go->AddComponent<EffectController>();
}

void EffectController::Awake() {
    // A latecomer destroys its whole object and returns before it can replace instance_ or be
    // marked to survive scene loads.
    if (instance_ && instance_.get() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance_ = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void EffectController::OnDestroy() {
    // The check matters for duplicates: one that Awake turned away is destroyed too, and must not
    // clear the reference to the controller still in use.
    if (instance_.get() == this) instance_.reset();
}

engine::ParticleSystem* EffectController::Effect(EffectObjectName name) const {
    // The order must match the numbers in EffectObjectName, which start at 1: BulletImpactNormal
    // (1) reads slot 0 and StoneBrokenSmall (11) reads slot 10. A new effect needs its enum value,
    // its slot here and a larger kEffectCount together.
    const engine::Ref<engine::ParticleSystem>* table[kEffectCount] = {&fxBulletImpact,
                                                                      &fxBulletImpactExplodeSmall,
                                                                      &fxBulletImpactExplodeMedium,
                                                                      &fxExplosiveBomb,
                                                                      &fxExplosiveGas,
                                                                      &fxWoodBoxBroken,
                                                                      &fxBulletImpactExplodeLarge,
                                                                      &fxExplosiveC4,
                                                                      &fxExplosiveMultiple,
                                                                      &fxStoneRainExplosion,
                                                                      &fxStoneBrokenSmall,
                                                                      &fxStoneBrokenMedium,
                                                                      &fxGroundSmoke,
                                                                      &fxBulletImpactSplitGun,
                                                                      &fxBulletImpactTeslaMini};
    const int i = static_cast<int>(name);
    if (i < 1 || i > kEffectCount) return nullptr;
    // May still be null when that effect was never assigned; SpawnParticleEffect then plays
    // nothing.
    return table[i - 1]->get();
}

void EffectController::SpawnParticleEffect(EffectObjectName effectName, engine::Vector3 position) {
    if (engine::ParticleSystem* fx = Effect(effectName)) fx->PlayAt(position);
}

// Prefers a pooled text and instantiates under groupText only when the pool returns null. The
// result is null if the template can't be made or lacks a TextDamage, so callers must check it;
// both spawn methods then show no text.
TextDamage* EffectController::TakeText() {
    PoolingController* pc = PoolingController::Instance();
    if (TextDamage* t = pc->poolTextDamageTMP.New()) return t;
    engine::GameObject* go = textDamageTMP.Instantiate(pc->groupText.get());
    TextDamage* t = go ? go->GetComponent<TextDamage>() : nullptr;
    // An object without the component could never be pooled or shown, so it is destroyed rather
    // than left under groupText.
    if (go && !t) {
        DebugCustom::LogError("Damage text template has no TextDamage: " + textDamageTMP.path);
        engine::GameObject::Destroy(go);
    }
    return t;
}

void EffectController::SpawnTextTMP(engine::Vector2 position, engine::Color color, const std::string& content,
                                    int fontSize, engine::Transform* parent) {
    if (TextDamage* t = TakeText()) t->Active(position, content, color, fontSize, parent, true);
}

void EffectController::SpawnTextDamageTMP(engine::Vector2 position, const AttackData& attackData,
                                          engine::Transform* parent) {
    if (TextDamage* t = TakeText()) t->Active(position, attackData, parent, true);
}

// Follows the same pool-then-template route as TakeText, but with its own pool and without logging
// a template that lacks the component.
void EffectController::SpawnTextCRIT(engine::Vector2 position, engine::Transform* parent) {
    PoolingController* pc = PoolingController::Instance();
    EffectTextCRIT* badge = pc->poolTextCRIT.New();
    if (!badge) {
        engine::GameObject* go = textCRIT.Instantiate(pc->groupText.get());
        badge = go ? go->GetComponent<EffectTextCRIT>() : nullptr;
        if (go && !badge) engine::GameObject::Destroy(go);
    }
    if (badge) badge->Active({position.x, position.y, 0}, parent);
    // The shake and sound don't depend on the badge, so a critical hit is still felt when no badge
    // could be made. This shake fades at 1 unit per second.
    if (CameraFollow* cam = CameraFollow::Find()) cam->AddShake(0.1f, 0.1f);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx("sfx_critical_hit");
}
