#pragma once
// The unit ids a survival wave can hold; the values are the enemies' ids.
// Classes by id: below 100 a soldier, 100 to 999 a vehicle, 1000 and above a
// boss. Bombers fly across and leave, so they never count toward a wave's
// kill target.
enum class SurvivalEnemy {
    Rifle = 0,
    General = 1,
    Grenade = 2,
    Knife = 3,
    Sniper = 4,
    Fire = 5,
    Parachutist = 7,
    Monkey = 8,
    Bazooka = 11,
    Helicopter = 100,
    Bomber = 101,
    Tank = 102,
    TankCannon = 103,
    BossMegatron = 1000,
    BossMegatank = 1001,
    BossVenom = 1002,
    BossProfessor = 1004,
    BossMonkey = 1005,
};

namespace survival_enemy {
inline bool IsSoldier(int id) { return id < 100; }
inline bool IsVehicle(int id) { return id >= 100 && id < 1000; }
inline bool IsBoss(int id) { return id >= 1000; }
inline bool CountsTowardKillTarget(int id) { return id != static_cast<int>(SurvivalEnemy::Bomber); }
}  // namespace survival_enemy
