#pragma once
// Plays the battle's particle effects by name and spawns the floating texts.
// One controller serves the whole run: the first battle makes it from its
// template (Instance) and it survives scene loads with its particle systems;
// a second one made later removes itself.
#include <array>
#include <string>

#include "battle/EffectObjectName.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

struct AttackData;
class TextDamage;
class EffectTextCRIT;

class EffectController : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Battle/Effect Controller";
    static constexpr int kEffectCount = 15;

    engine::TemplateRef textDamageTMP;
    engine::TemplateRef textCRIT;
    engine::Ref<engine::ParticleSystem> fxBulletImpact, fxBulletImpactExplodeSmall, fxBulletImpactExplodeMedium,
        fxExplosiveBomb, fxExplosiveGas, fxWoodBoxBroken, fxBulletImpactExplodeLarge, fxExplosiveC4,
        fxExplosiveMultiple, fxStoneRainExplosion, fxStoneBrokenSmall, fxStoneBrokenMedium, fxGroundSmoke,
        fxBulletImpactSplitGun, fxBulletImpactTeslaMini;

    static void DeclareFields(engine::Fields<EffectController>& f);
    const char* TypeName() const override { return "EffectController"; }

    // The run's controller; made from its template the first time it is asked
    // for (a bare one if the template is missing, logged).
    static EffectController* Instance();
    static bool Exists() { return static_cast<bool>(instance_); }

    // The particle system of a name; nullptr for None or a value outside the table.
    engine::ParticleSystem* Effect(EffectObjectName name) const;
    void SpawnParticleEffect(EffectObjectName effectName, engine::Vector3 position);
    void SpawnTextTMP(engine::Vector2 position, engine::Color color, const std::string& content, int fontSize,
                      engine::Transform* parent);
    void SpawnTextDamageTMP(engine::Vector2 position, const AttackData& attackData, engine::Transform* parent);
    void SpawnTextCRIT(engine::Vector2 position, engine::Transform* parent);

    void Awake() override;
    void OnDestroy() override;

private:
    TextDamage* TakeText();
    inline static engine::Ref<EffectController> instance_;
};
