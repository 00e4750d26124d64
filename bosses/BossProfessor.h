#pragma once
// The professor: flies about its arena inside a rotating ring of satellites
// that fire outward, moves between its base, a random point near it and a
// point above the hero, and sweeps an energy beam there and back. With one
// to four satellites left it is immortal; with more, or none, it can be
// hurt. Once the ring is gone it laughs, turns immortal and calls four
// enemies from the arena's sides; when they are gone (killed, or fallen out
// of play) it sweeps again. Every call ends, so it is always beatable.
#include <functional>
#include <string>
#include <vector>

#include "bosses/BossProfessorEnergyPulse.h"
#include "bosses/BossProfessorSatellite.h"
#include "data/SO_BossProfessorStats.h"
#include "enemies/BaseEnemy.h"
#include "engine/core/TemplateRef.h"

struct UnitDieData;

class BossProfessor : public BaseEnemy {
public:
    static constexpr const char* kStatsPath = "Scriptable Object/Boss/Boss Professor/boss_professor_lv{0}";
    static constexpr float kReach = 5.4f;        // flights stay within base x +- this
    static constexpr float kSweepLength = 6;     // the beam's sweep, one way
    static constexpr float kFlightDelay = 0.5f;  // before every flight but the sweep's
    static constexpr float kSweepDelay = 1;
    static constexpr float kEntranceDelay = 0.5f, kEntranceTime = 3;
    static constexpr float kArmWait = 1, kLaughWait = 3, kWaveGap = 1;
    // A called enemy this far below the base has fallen out of the fight.
    static constexpr float kFallenDepth = 8;
    static constexpr int kImmortalFrom = 4;  // satellites left at which the ring shields

    // ---- template settings ----
    engine::TemplateRef bulletSatellitePrefab;
    std::string pulse = "pulse", extendSub = "extend", narrowSub = "narrow";
    std::string idleToImmortal = "to_immortal", immortal = "immortal", laugh = "laugh";
    engine::Ref<engine::Transform> groupSatellite;
    engine::AudioClipPtr soundShoot, soundPulse, soundAppear, soundLaugh;
    engine::Ref<engine::GameObject> effectImmortal;
    engine::Ref<BossProfessorEnergyPulse> energyPulse;
    std::vector<engine::Ref<BossProfessorSatellite>> satellites;
    // The unit ids of the kinds it may call (the stage map must hold them).
    std::vector<int> minionIds;

    // ---- run-time state ----
    bool flagShoot = false, flagPulse = false, flagSpawn = false;
    bool flagMovingEntrance = true;
    bool flagRotate = false, isRotateRight = false;
    bool isAtBase = false;
    float timerShoot = 0;
    int numberSatelliteActive = 0;
    float mostLeftPointX = 0, mostRightPointX = 0;
    engine::Vector2 pointSpawnLeft, pointSpawnRight;
    std::vector<engine::Ref<BaseEnemy>> minions;
    bool isCalling = false;  // the call's waves are still coming
    std::shared_ptr<const SO_BossProfessorStats> professorStats;

    static void DeclareFields(engine::Fields<BossProfessor>& f) {
        BaseEnemy::DeclareFields(f);
        f.Add("bulletSatellitePrefab", &BossProfessor::bulletSatellitePrefab)
            .Add("pulse", &BossProfessor::pulse)
            .Add("extendSub", &BossProfessor::extendSub)
            .Add("narrowSub", &BossProfessor::narrowSub)
            .Add("idleToImmortal", &BossProfessor::idleToImmortal)
            .Add("immortal", &BossProfessor::immortal)
            .Add("laugh", &BossProfessor::laugh)
            .Add("groupSatellite", &BossProfessor::groupSatellite)
            .Add("soundShoot", &BossProfessor::soundShoot)
            .Add("soundPulse", &BossProfessor::soundPulse)
            .Add("soundAppear", &BossProfessor::soundAppear)
            .Add("soundLaugh", &BossProfessor::soundLaugh)
            .Add("effectImmortal", &BossProfessor::effectImmortal)
            .Add("energyPulse", &BossProfessor::energyPulse)
            .Add("satellites", &BossProfessor::satellites)
            .Add("minionIds", &BossProfessor::minionIds);
    }
    const char* TypeName() const override { return "BossProfessor"; }

    void SetPointSpawnMinion(engine::Vector2 leftPoint, engine::Vector2 rightPoint);

    void LoadScriptableObject() override;
    void Attack() override;
    void HandleAnimationCompleted(engine::TrackEntry* entry) override;
    void Renew() override;
    void UpdateHealthBar(bool isAutoHide) override;
    void Start() override;
    void StartDie() override;

    void Init();
    void ActiveImmortal(bool isActive);
    void ActiveShoot(bool rotateRight);
    void ActivePulse();
    void ActiveSpawn();
    void Shoot();
    void ActiveSoundPulse(bool isActive);
    void OnSatelliteDie();
    void OnUnitDie(const UnitDieData& data);
    void SpawnMinionsFromSide(engine::Vector2 position);
    void DeactiveAllSatellites();
    void ActiveRotate(bool rotateRight) {
        isRotateRight = rotateRight;
        flagRotate = true;
    }
    void DeactiveRotate() { flagRotate = false; }
    // A flight is under way (tests and the bot).
    bool IsFlying() const;

protected:
    void UnitUpdate() override;

private:
    void Entrance();
    void Arm(float wait, bool shootArmed, bool pulseArmed, bool spawn);
    void Fly(engine::Vector2 to, float delay, std::function<void()> done);
    float ClampX(float x) const;
    float TargetX() const;
    void Sweep();
    void EndCall();
    void PruneMinions();
    engine::Coroutine CallMinions();
};
