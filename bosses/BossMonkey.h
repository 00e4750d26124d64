#pragma once
// The ape boss: after a short entrance it stands at its base and cycles
// through thrown stones, a slam that rains spikes from the arena's trap, and
// a roar that calls minion apes, during which it cannot be hit. Stones,
// rain and call grow in three tiers as its health falls below 65 % and 35 %.
// Every call ends (a call whose minions are all gone ends at once), and a
// dead ape does nothing more.
#include <string>
#include <vector>

#include "bosses/DropSpikeData.h"
#include "data/SO_BossMonkeyStats.h"
#include "enemies/BaseEnemy.h"
#include "engine/core/TemplateRef.h"

class BossMonkeyMinion;
struct UnitDieData;

class BossMonkey : public BaseEnemy {
public:
    enum class NextAction { None = 0, ThrowStone = 1, DropSpike = 2, SpawnMinions = 3 };
    static constexpr const char* kStatsPath = "Scriptable Object/Boss/Boss Monkey/boss_monkey_lv{0}";
    static constexpr float kEntranceTime = 0.5f;
    static constexpr float kArmWait = 0.5f;
    static constexpr float kStoneGap = 1.0f;
    static constexpr float kMinionGap = 0.5f;

    // ---- template settings ----
    engine::TemplateRef minionPrefab;
    engine::TemplateRef stonePrefab;
    engine::Ref<engine::Transform> stoneStartPoint;
    engine::Vector2 stoneDirection{-1, 1};
    std::string throwStone = "throw", groundSlam = "slam", roar1 = "roar1", roar2 = "roar2", appear = "appear";
    std::string eventThrowStone = "throw", eventSlam = "slam";
    engine::AudioClipPtr soundAppear, soundIdle, soundSpawn, soundThrowStone;
    engine::Ref<engine::Transform> spawnSlamSmokePoint;

    // ---- run-time state ----
    NextAction nextAction = NextAction::None;
    bool flagMovingEntrance = true;
    bool flagStone = false, flagSpike = false, flagSpawn = false;
    bool flagChangeStateAfterSpawn = false;
    // From the roar's end to the call's end: the ape cannot be hit.
    bool isCalling = false;
    int totalStone = 0, countStone = 0;
    bool isSpikeHitPlayer = false;
    engine::Vector2 minionSpawnPoint, minionMostLeftPoint, minionMostRightPoint;
    std::vector<engine::Ref<BossMonkeyMinion>> activeMinions;
    std::shared_ptr<const SO_BossMonkeyStats> monkeyStats;

    static void DeclareFields(engine::Fields<BossMonkey>& f) {
        BaseEnemy::DeclareFields(f);
        f.Add("minionPrefab", &BossMonkey::minionPrefab)
            .Add("stonePrefab", &BossMonkey::stonePrefab)
            .Add("stoneStartPoint", &BossMonkey::stoneStartPoint)
            .Add("stoneDirection", &BossMonkey::stoneDirection)
            .Add("throwStone", &BossMonkey::throwStone)
            .Add("groundSlam", &BossMonkey::groundSlam)
            .Add("roar1", &BossMonkey::roar1)
            .Add("roar2", &BossMonkey::roar2)
            .Add("appear", &BossMonkey::appear)
            .Add("eventThrowStone", &BossMonkey::eventThrowStone)
            .Add("eventSlam", &BossMonkey::eventSlam)
            .Add("soundAppear", &BossMonkey::soundAppear)
            .Add("soundIdle", &BossMonkey::soundIdle)
            .Add("soundSpawn", &BossMonkey::soundSpawn)
            .Add("soundThrowStone", &BossMonkey::soundThrowStone)
            .Add("spawnSlamSmokePoint", &BossMonkey::spawnSlamSmokePoint);
    }
    const char* TypeName() const override { return "BossMonkey"; }

    void SetPoints(engine::Vector2 spawnPoint, engine::Vector2 mostLeftPoint, engine::Vector2 mostRightPoint);

    void LoadScriptableObject() override;
    void Attack() override;
    void HandleAnimationEvent(engine::TrackEntry* entry, const engine::SkeletonEvent& e) override;
    void HandleAnimationCompleted(engine::TrackEntry* entry) override;
    void Renew() override;
    void UpdateHealthBar(bool isAutoHide) override;
    void Start() override;
    void StartDie() override;
    void PlayAnimationThrow() override;
    void PlayAnimationIdle() override;
    void TakeDamage(const AttackData& attackData) override;
    void TakeDamage(float damage) override;

    void PlayAnimationSlam();
    void PlayAnimationRoar();
    void ActiveSoundIdle(bool isActive);
    void ActiveStone(int numberStone);
    void ActiveSpike();
    void ActiveSpawn();
    void OnSpikeTrapEnd();
    void OnUnitDie(const UnitDieData& data);

    // The tier of the health left: 0 from 65 % up, 1 from 35 %, 2 below.
    int Tier() const;
    float TierStoneDamage() const;
    DropSpikeData TierSpikeRain();
    int TierMinions() const;
    // Minions still out (dead or put-away ones are dropped first).
    int MinionsOut();

protected:
    void UnitUpdate() override;

private:
    void Entrance();
    void AppearDone();
    void Arm(bool stone, bool spike, bool spawn);
    void ThrowStoneNow();
    void EndCall();
    void PruneMinions();
    engine::Coroutine SpawnMinions();
};
