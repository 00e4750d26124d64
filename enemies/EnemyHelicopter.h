#pragma once
// The helicopter: flies between the camera's patrol points; at each it
// levels out, waits a second, and for its hover time fires fans of homing
// missiles at the hero, then tilts and flies on. Shot down it explodes,
// tumbles, explodes again on the ground and is put away. Marked as a mini
// boss by its trigger, its death ends the stage.
#include "enemies/BaseEnemy.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TemplateRef.h"

class BaseMuzzle;

class EnemyHelicopter : public BaseEnemy {
public:
    static constexpr const char* kStatsPath = "Scriptable Object/Enemy/Enemy Helicopter/enemy_helicopter_lv{0}";
    static constexpr float kArriveDistance = 0.05f;
    static constexpr float kTilt = 15;
    static constexpr float kMinHover = 5, kMaxHover = 7;
    static constexpr float kWreckTimeOut = 6;

    engine::TemplateRef bombPrefab;  // a HomingMissile
    engine::TemplateRef dustMuzzlePrefab;
    engine::Ref<engine::Transform> missileReleasePoint;

    int indexMove = 0;
    int indexRotate = -1;
    bool isMovingToDestination = true;
    double lastTimeIdle = 0;
    float timeIdle = 6;
    engine::Ref<engine::AudioSource> audioMove;
    engine::AudioClipPtr soundMove;
    engine::Ref<BaseMuzzle> dustMuzzle;

    static void DeclareFields(engine::Fields<EnemyHelicopter>& f) {
        BaseEnemy::DeclareFields(f);
        f.Add("bombPrefab", &EnemyHelicopter::bombPrefab)
            .Add("dustMuzzlePrefab", &EnemyHelicopter::dustMuzzlePrefab)
            .Add("missileReleasePoint", &EnemyHelicopter::missileReleasePoint);
    }
    const char* TypeName() const override { return "EnemyHelicopter"; }

    void Awake() override;
    void LoadScriptableObject() override;
    void UpdateDirection() override;
    void Attack() override;
    void Die() override;
    void HandleAnimationCompleted(engine::TrackEntry* entry) override;
    void Renew() override;
    void Deactive() override;
    void StartDie() override;
    void ReadyToAttack() override;
    BaseEnemy* GetFromPool() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    // The next of the camera's patrol points becomes the destination.
    void GetNextDestination();
    // Missiles fired in this life (tests and diagnostics).
    int firedMissiles() const { return firedMissiles_; }

protected:
    void UnitUpdate() override;
    void StoreInPool() override;

private:
    void EngineSound(bool on);
    void Volley();
    engine::Transform* Visual() const;
    int firedMissiles_ = 0;
    float deadTime_ = 0;
};
