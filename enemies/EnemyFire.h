#pragma once
// The flame-thrower soldier: the hero in its far circle switches its flame
// on and it runs at him with the flame over the run, stopping inside its
// close range where the flame keeps burning. The flame goes off when the
// hero leaves the far circle or dies, and with the soldier's own death or
// putting away. Posts KillEnemyFire when killed.
#include "enemies/BaseEnemy.h"
#include "enemies/Fire.h"

class EnemyFire : public BaseEnemy {
public:
    static constexpr const char* kStatsPath = "Scriptable Object/Enemy/Enemy Fire/enemy_fire_lv{0}";

    engine::Ref<Fire> fire;

    static void DeclareFields(engine::Fields<EnemyFire>& f) {
        BaseEnemy::DeclareFields(f);
        f.Add("fire", &EnemyFire::fire);
    }
    const char* TypeName() const override { return "EnemyFire"; }

    void Start() override;
    void LoadScriptableObject() override;
    void Attack() override;
    void Die() override;
    void Deactive() override;
    void SetCloseRange() override;
    BaseEnemy* GetFromPool() override;
    void OnUnitGetInFarSensor(BaseUnit* unit) override;
    void OnUnitGetOutFarSensor(BaseUnit* unit) override;
    void OnUnitGetInNearSensor(BaseUnit* unit) override;
    void OnUnitGetOutNearSensor(BaseUnit* unit) override;
    void PlayAnimationShoot(int trackIndex) override;
    void UpdateTransformPoints() override;

protected:
    void UnitUpdate() override;
    void StoreInPool() override;

private:
    void FlameOff();
    void EmptyTrack1();
    bool listening_ = false;
};
