#pragma once
// The bomber plane: crosses the screen at its move speed dropping a bomb at
// its attack rate and leaves. Shot down it explodes, tumbles, explodes again
// on the ground and is put away. It has no use for targets, sensors or the
// behaviour states.
#include "enemies/BaseEnemy.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TemplateRef.h"

class EnemyBomber : public BaseEnemy {
public:
    static constexpr const char* kStatsPath = "Scriptable Object/Enemy/Enemy Bomber/enemy_bomber_lv{0}";
    static constexpr float kScreenMargin = 2;
    // A wreck that never meets the ground is put away after this long.
    static constexpr float kWreckTimeOut = 6;
    // Bombs drift as they tumble: none is released this close to the edge.
    static constexpr float kDropMargin = 3;

    engine::TemplateRef bombPrefab;
    engine::Ref<engine::Transform> bombReleasePoint;
    bool isFromLeft = false;
    engine::Ref<engine::AudioSource> audioMove;
    engine::AudioClipPtr soundMove;

    static void DeclareFields(engine::Fields<EnemyBomber>& f) {
        BaseEnemy::DeclareFields(f);
        f.Add("bombPrefab", &EnemyBomber::bombPrefab)
            .Add("bombReleasePoint", &EnemyBomber::bombReleasePoint)
            .Add("isFromLeft", &EnemyBomber::isFromLeft);
    }
    const char* TypeName() const override { return "EnemyBomber"; }

    void Awake() override;
    void LoadScriptableObject() override;
    void Attack() override;
    void Die() override;
    void HandleAnimationCompleted(engine::TrackEntry* entry) override;
    void Renew() override;
    void Deactive() override;
    void StartDie() override;
    BaseEnemy* GetFromPool() override;
    void PlayAnimationThrow() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    // Turns the plane to fly the way `isFromLeft` says.
    void FaceFlight();
    // Bombs dropped in this life (tests and diagnostics).
    int droppedBombs() const { return droppedBombs_; }

protected:
    void UnitUpdate() override;
    void StoreInPool() override;

private:
    void EngineSound(bool on);
    void DropBomb();
    bool InsideView() const;
    int droppedBombs_ = 0;
    float deadTime_ = 0;
};
