#pragma once
// The boss arena of a campaign stage: when the hero walks in it closes the
// arena, lets the HUD play the boss warning and, when the warning is over
// (WarningBossDone), creates the stage's boss. The kinds that need extra
// arena points override SpawnBoss: CreateBoss, hand the points, ActivateBoss.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Coroutine.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

class BaseEnemy;

class TriggerPointBoss : public engine::Component {
public:
    engine::TemplateRef bossPrefab;
    // The unit id the boss is activated with when the template names none.
    int bossId = 0;
    int levelInNormal = 1;
    engine::Ref<engine::Collider2D> lockWallLeft, lockWallRight;
    engine::Ref<engine::Transform> lockPointTop;
    engine::Ref<engine::Transform> spawnPosition;
    engine::Ref<engine::Transform> basePosition;
    bool isAutoSpawnEnemy = false;

    template <class T>
    static void DeclareFields(engine::Fields<T>& f) {
        f.Add("bossPrefab", &TriggerPointBoss::bossPrefab)
            .Add("bossId", &TriggerPointBoss::bossId)
            .Add("levelInNormal", &TriggerPointBoss::levelInNormal)
            .Add("lockWallLeft", &TriggerPointBoss::lockWallLeft)
            .Add("lockWallRight", &TriggerPointBoss::lockWallRight)
            .Add("lockPointTop", &TriggerPointBoss::lockPointTop)
            .Add("spawnPosition", &TriggerPointBoss::spawnPosition)
            .Add("basePosition", &TriggerPointBoss::basePosition)
            .Add("isAutoSpawnEnemy", &TriggerPointBoss::isAutoSpawnEnemy);
    }
    const char* TypeName() const override { return "TriggerPointBoss"; }

    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    virtual void Lock();
    virtual void SpawnBoss();

    // Switches the sensor on or off (for the scene; the battle never does).
    void ActiveSensor(bool isActive);
    // levelInNormal, raised by the campaign's difficulty, within 1..20.
    int GetLevel() const;
    engine::Collider2D* Sensor() const { return sensor_.get(); }
    // Bosses this trigger has brought (0 or 1).
    int spawnedBosses() const { return spawnedBosses_; }

protected:
    // A fresh boss from bossPrefab, not yet active; null (logged) when the
    // template is missing.
    BaseEnemy* CreateBoss();
    // Level by difficulty, target, registry, health bar, boss music.
    void ActivateBoss(BaseEnemy* boss);

    // Fades the map music out and starts the boss music (campaign only).
    void SwitchMusic();

    bool used_ = false;

private:
    engine::Coroutine FadeToBossMusic();
    void OnWarningDone();
    engine::Ref<engine::Collider2D> sensor_;
    int spawnedBosses_ = 0;
};
