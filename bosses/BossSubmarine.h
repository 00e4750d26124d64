#pragma once
// The submarine, final boss of the boat stage. It surfaces at its base
// point and cycles: a volley of steering rockets at the boat, a salvo of
// torpedoes (at half health or less), a wave of marines from its hatch, and
// a charge whenever the boat is close in front of it. The boat's landing
// splash hurts the marines near it. Its death puts its marines away.
#include <string>
#include <utility>
#include <vector>

#include "data/SO_BossSubmarineStats.h"
#include "enemies/BaseEnemy.h"
#include "engine/core/TemplateRef.h"

class BaseMuzzle;
class BossSubmarineColliderGore;
class EnemyMarine;

enum class BossMarineAction { None = 0, Rocket = 1, Torpedo = 2, SpawnMarine = 3, Gore = 4 };

class BossSubmarine : public BaseEnemy {
public:
    static constexpr float kSurfaceTime = 4;
    static constexpr float kChargeRange = 5;
    static constexpr float kChargeDistance = 3.5f;
    static constexpr float kChargeTime = 1;
    static constexpr float kChargeBackTime = 1.5f;
    static constexpr float kSplashHalfWidth = 1.2f;
    static constexpr float kSplashHalfHeight = 1.3f;

    engine::TemplateRef rocketPrefab, torpedoPrefab, marinePrefab, dustMuzzlePrefab;
    engine::Ref<engine::Transform> rocketFirePoint, torpedoFirePoint, marineSpawnPoint;
    engine::Ref<BossSubmarineColliderGore> colliderGore;
    std::string animShootRocket = "shoot_rocket", animIdleToRocket = "idle_to_rocket", animSpawn = "spawn",
                animShootTorpedo = "shoot_torpedo";
    std::string eventShootRocket = "shoot_rocket", eventShootTorpedo = "shoot_torpedo";
    engine::AudioClipPtr soundOpenDoor, soundShootRocket, soundShootTorpedo;
    std::vector<engine::AudioClipPtr> soundMarineAppear;

    // ---- run-time state ----
    engine::Ref<BaseMuzzle> dustMuzzle;
    bool isMovingToBase = true;
    bool flagRocket = false, flagTorpedo = false, flagMarine = false;
    bool isSpawningMarines = false;
    float underWaterPosY = 0;
    engine::Vector3 destinationRocket;
    float delayRocket = 0, delaySpawnMarine = 0;
    BossMarineAction nextAction = BossMarineAction::None;
    // Marines of this and earlier waves still out, by their object.
    // In the order they came out: a splash hurts them in that order, whatever
    // addresses the heap gave them (each hurt draws from the battle's random).
    std::vector<std::pair<engine::GameObject*, engine::Ref<EnemyMarine>>> activeMarines;

    static void DeclareFields(engine::Fields<BossSubmarine>& f) {
        BaseEnemy::DeclareFields(f);
        f.Add("rocketPrefab", &BossSubmarine::rocketPrefab)
            .Add("torpedoPrefab", &BossSubmarine::torpedoPrefab)
            .Add("marinePrefab", &BossSubmarine::marinePrefab)
            .Add("dustMuzzlePrefab", &BossSubmarine::dustMuzzlePrefab)
            .Add("rocketFirePoint", &BossSubmarine::rocketFirePoint)
            .Add("torpedoFirePoint", &BossSubmarine::torpedoFirePoint)
            .Add("marineSpawnPoint", &BossSubmarine::marineSpawnPoint)
            .Add("colliderGore", &BossSubmarine::colliderGore)
            .Add("shootRocket", &BossSubmarine::animShootRocket)
            .Add("idleToRocket", &BossSubmarine::animIdleToRocket)
            .Add("spawn", &BossSubmarine::animSpawn)
            .Add("shootTorpedo", &BossSubmarine::animShootTorpedo)
            .Add("eventShootRocket", &BossSubmarine::eventShootRocket)
            .Add("eventShootTorpedo", &BossSubmarine::eventShootTorpedo)
            .Add("soundOpenDoor", &BossSubmarine::soundOpenDoor)
            .Add("soundShootRocket", &BossSubmarine::soundShootRocket)
            .Add("soundShootTorpedo", &BossSubmarine::soundShootTorpedo)
            .Add("soundMarineAppear", &BossSubmarine::soundMarineAppear);
    }
    const char* TypeName() const override { return "BossSubmarine"; }

    void LoadScriptableObject() override;
    void Attack() override;
    void HandleAnimationEvent(engine::TrackEntry* entry, const engine::SkeletonEvent& e) override;
    void HandleAnimationCompleted(engine::TrackEntry* entry) override;
    void Renew() override;
    void UpdateHealthBar(bool isAutoHide) override;
    void Start() override;
    void StartDie() override;

    void ActiveRocket();
    void ActiveTorpedo();
    void ActiveMarine();
    void ActiveGore();
    void ActiveNextAction();
    void CheckEnableGore();
    void ActiveDustMuzzle(engine::Transform* point);
    void OnUnitDie(BaseUnit* unit);
    void OnRubberBoatTriggerWater(engine::Vector3 position);

    bool IsRage() const { return HpPercent() <= 0.5f; }
    float GoreDamage() const;
    const SO_BossSubmarineStats* Asset() const;
    // The marines still listed (tests and diagnostics).
    size_t ActiveMarineCount() const { return activeMarines.size(); }

protected:
    void UnitUpdate() override;

private:
    void Surface();
    void ShootRocket();
    void ShootTorpedo();
    void SpawnMarine();
    void ChargeAtTarget();
    // After a volley or a salvo: marines next (above half health) or the
    // rage order.
    void AfterVolley(bool isTorpedo);
    engine::Coroutine RocketVolley();
    engine::Coroutine TorpedoSalvo();
    engine::Coroutine MarineWave();
    bool listening_ = false;
};
