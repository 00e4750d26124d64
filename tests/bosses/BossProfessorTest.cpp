#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BossArenaFixture.h"
#include "bosses/BossProfessorEnergyPulse.h"
#include "data/SO_BossProfessorStats.h"
#include "data/StatAssetCache.h"
#include "engine/anim/Tween.h"
#include "engine/core/Random.h"
#include "engine/physics/CircleCollider2D.h"

using namespace engine;

namespace {

class BossProfessorTest : public BossArenaFixture {
protected:
    // Destroys satellites until `left` remain.
    void DestroySatellitesDownTo(int left) {
        for (auto& s : professor->satellites) {
            if (professor->numberSatelliteActive <= left) return;
            BossProfessorSatellite* sat = s.get();
            if (sat->isDead) continue;
            sat->TakeDamage(AttackData(hero, sat->hp + 1, 0, false, WeaponType::NormalGun, 0));
        }
    }
    bool Hurtable() {
        const float hp = professor->stats.hp;
        professor->TakeDamage(AttackData(hero, 1, 0, false, WeaponType::NormalGun, 0));
        const bool hurt = professor->stats.hp < hp;
        professor->stats.hp = hp;
        return hurt;
    }
    void WaitForEntrance() {
        ASSERT_TRUE(FramesUntil([&] { return professor->isAtBase; }, 60 * 6));
    }
};

std::shared_ptr<const SO_BossProfessorStats> ProfessorAsset(int level) {
    return SO_BaseUnitStats::LoadAs<SO_BossProfessorStats>(
        StatAssetCache::FormatPath(BossProfessor::kStatsPath, {level}));
}

}  // namespace

// Entrance (0.5 s wait, 3 s flight), a volley phase with the ring turning
// clockwise, a flight to a random point, a phase turning the other way, a
// flight above the hero, the beam's sweep out and back, home, and again.
TEST_F(BossProfessorTest, CycleWithSatellitesLeft) {
    Random::InitState(21);
    Hero(-3);
    Professor(0);
    auto asset = ProfessorAsset(1);
    struct Phase {
        double time;
        std::string what;
    };
    std::vector<Phase> seen;
    std::string last;
    // The ring's turn during each volley phase, summed frame by frame.
    float turned[2] = {0, 0};
    int volleys = 0;
    float ring = professor->groupSatellite->localRotation();
    const double t0 = Time::time;
    for (int i = 0; i < 60 * 45; ++i) {
        Frames(1);
        const float now = professor->groupSatellite->localRotation();
        const bool volley = professor->flagShoot && professor->isReadyAttack;
        std::string what;
        if (volley)
            what = professor->isRotateRight ? "volley clockwise" : "volley counter-clockwise";
        else if (professor->energyPulse->gameObject()->activeSelf())
            what = "beam";
        else if (professor->IsFlying())
            what = professor->isAtBase ? "flight from base" : "flight";
        if (!what.empty() && what != last) {
            seen.push_back({Time::time - t0, what});
            if (volley) ++volleys;
        }
        if (volley && volleys <= 2) turned[volleys - 1] += std::remainder(now - ring, 360.0f);
        ring = now;
        if (!what.empty()) last = what;
    }
    std::vector<std::string> names;
    for (const Phase& p : seen) names.push_back(p.what);
    // The entrance, the flight above the hero and the way home start away
    // from the base; only the hop to the random point leaves from it.
    const std::vector<std::string> expected = {
        "flight", "volley clockwise", "flight from base", "volley counter-clockwise", "flight",
        "beam",   "flight",           "volley clockwise"};
    ASSERT_GE(names.size(), expected.size());
    names.resize(expected.size());
    EXPECT_EQ(names, expected);
    EXPECT_NEAR(seen[1].time, 0.5 + 3 + 1, 0.1) << "first volley after entrance and arming";
    // Each phase turns the ring by rotate speed x shoot duration, one way
    // then the other.
    const float sweep = asset->RotateSpeed() * asset->ShootDuration();
    EXPECT_NEAR(turned[0], -sweep, sweep * 0.05f);
    EXPECT_NEAR(turned[1], sweep, sweep * 0.05f);
}

// Hurtable with more than four satellites left and with none; immortal with
// one to four, whatever it is doing.
TEST_F(BossProfessorTest, ImmortalWithOneToFourSatellitesLeft) {
    Hero(-3);
    Professor(0);
    WaitForEntrance();
    ASSERT_EQ(professor->numberSatelliteActive, 6);
    EXPECT_TRUE(Hurtable()) << "six left";
    struct Case {
        int left;
        bool hurtable;
    } cases[] = {{5, true}, {4, false}, {3, false}, {2, false}, {1, false}, {0, true}};
    for (const Case& c : cases) {
        DestroySatellitesDownTo(c.left);
        ASSERT_EQ(professor->numberSatelliteActive, c.left);
        EXPECT_EQ(Hurtable(), c.hurtable) << c.left << " left";
        EXPECT_EQ(professor->bodyCollider->enabled(), c.hurtable) << c.left << " left";
        EXPECT_EQ(professor->effectImmortal->activeSelf(), !c.hurtable) << c.left << " left";
    }
}

// Satellites take the hero's hits whatever the professor's state, never a
// dead attacker's, and not before the ring is up.
TEST_F(BossProfessorTest, SatellitesTakeHitsOnlyOnceTheRingIsUp) {
    TestUnit* h = Hero(-3);
    Professor(0);
    BossProfessorSatellite* sat = professor->satellites.front().get();
    ASSERT_NE(sat, nullptr);
    EXPECT_EQ(controller->FindUnit(sat->gameObject()), sat) << "a registered unit from the start";
    sat->TakeDamage(AttackData(h, 1e6f, 0, false, WeaponType::NormalGun, 0));
    EXPECT_FALSE(sat->isDead) << "not before the entrance is over";
    WaitForEntrance();
    const float full = ProfessorAsset(1)->SatelliteHp();
    EXPECT_FLOAT_EQ(sat->hp, full);
    DestroySatellitesDownTo(4);  // the professor is immortal now
    BossProfessorSatellite* other = nullptr;
    for (auto& s : professor->satellites)
        if (!s->isDead) other = s.get();
    ASSERT_NE(other, nullptr);
    other->TakeDamage(AttackData(h, 10, 0, false, WeaponType::NormalGun, 0));
    EXPECT_FLOAT_EQ(other->hp, full - 10) << "hurt while the professor is immortal";
    h->isDead = true;
    other->TakeDamage(AttackData(h, 10, 0, false, WeaponType::NormalGun, 0));
    EXPECT_FLOAT_EQ(other->hp, full - 10) << "a dead attacker's hit is ignored";
    h->isDead = false;
    EXPECT_EQ(controller->FindUnit(sat->gameObject()), nullptr) << "a destroyed satellite is unregistered";
}

// With the ring gone the professor laughs, turns immortal after 3 s and
// calls four enemies; when they are gone, killed or fallen off the arena,
// it can be hurt again and sweeps its beam.
TEST_F(BossProfessorTest, EveryCallEndsWhenItsEnemiesAreGone) {
    struct Case {
        const char* what;
        bool fallOff;
    } cases[] = {{"killed", false}, {"fallen off a ledge", true}};
    const float x = 0;
    for (const Case& c : cases) {
        Random::InitState(9);
        Hero(x - 3);
        Professor(x);
        WaitForEntrance();
        DestroySatellitesDownTo(0);
        ASSERT_TRUE(FramesUntil([&] { return professor->isCalling; }, 60 * 40)) << c.what;
        EXPECT_TRUE(professor->isImmortal) << c.what;
        ASSERT_TRUE(FramesUntil([&] { return !professor->isCalling; }, 60 * 3)) << c.what;
        ASSERT_EQ(professor->minions.size(), 4u) << c.what << ": two waves of two";
        for (auto& m : professor->minions) {
            EXPECT_TRUE(m->isRunPassArea) << c.what;
            EXPECT_EQ(m->zoneId, -1) << c.what;
        }
        std::vector<BaseEnemy*> called;
        for (auto& m : professor->minions) called.push_back(m.get());
        for (BaseEnemy* e : called) {
            if (c.fallOff)
                e->transform()->SetPosition({x, professor->basePosition.y - 20, 0});
            else
                e->TakeDamage(e->stats.hp + 1);
            if (e != called.back()) {
                Frames(1);
                EXPECT_TRUE(professor->isImmortal) << c.what << ": others of the call remain";
            }
        }
        Frames(2);
        EXPECT_TRUE(professor->minions.empty()) << c.what;
        EXPECT_FALSE(professor->isImmortal) << c.what;
        EXPECT_TRUE(professor->bodyCollider->enabled()) << c.what;
        EXPECT_TRUE(FramesUntil([&] { return professor->energyPulse->gameObject()->activeSelf(); }, 60 * 12))
            << c.what << ": flight above the hero, then the sweep";
        ClearArena();
    }
}

// A hero under the beam takes its damage every 0.3 s while it shows; one
// who walks out, with every one of his colliders, takes no more.
TEST_F(BossProfessorTest, BeamHurtsWhileTheHeroIsUnderIt) {
    TestUnit* h = Hero(0);
    // A second collider on a child, as the hero's melee sensor is.
    auto* child = GameObject::Create("Sensor", h->transform());
    child->SetLayer(Layers::NameToLayer("Player"));
    child->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
    child->GetComponent<CircleCollider2D>()->SetIsTrigger(true);
    Professor(0);
    WaitForEntrance();
    professor->SetBehaviourActive(false);  // holds still over the hero
    Tween::Kill(professor->transform());
    BossProfessorEnergyPulse* beam = professor->energyPulse.get();
    beam->Active(true);
    Frames(2);
    ASSERT_TRUE(beam->Holds(h));
    const int before = h->hitsTaken;
    Seconds(3);
    const int ticks = h->hitsTaken - before;
    EXPECT_GE(ticks, 9);
    EXPECT_LE(ticks, 10);
    EXPECT_FLOAT_EQ(h->lastDamageTaken, ProfessorAsset(1)->EnergyPulseDamage());
    h->transform()->SetPosition({6, h->transform()->position().y, 0});
    Frames(3);
    EXPECT_FALSE(beam->Holds(h)) << "left with both colliders";
    const int after = h->hitsTaken;
    Seconds(1);
    EXPECT_EQ(h->hitsTaken, after);
}

// The whole fight: the hero stands and fires (satellites, then the
// professor, then the called soldiers when they come) until it is dead.
TEST_F(BossProfessorTest, TheHeroStandingAndShootingBeatsTheProfessor) {
    Random::InitState(4);
    Hero(-4);
    Professor(0);
    double lastShot = -1;
    const bool won = FramesUntil(
        [&] {
            if (professor->isDead) return true;
            if (Time::time - lastShot < 0.15) return false;
            lastShot = Time::time;
            BaseUnit* aim = nullptr;
            for (EnemyRifle* r : Living<EnemyRifle>()) aim = r;
            if (!aim && professor->bodyCollider->enabled()) aim = professor;
            if (!aim) {
                float best = 1e9f;
                for (auto& s : professor->satellites) {
                    if (s->isDead || !s->bodyCollider->enabled()) continue;
                    const float y = s->transform()->position().y;
                    if (y < best) {
                        best = y;
                        aim = s.get();
                    }
                }
            }
            if (aim) {
                const Vector3 c = aim->BodyCenterPoint()->position();
                Fire({c.x, c.y}, 25);
            }
            return false;
        },
        60 * 300);
    ASSERT_TRUE(won) << "hp left " << professor->HpPercent() << ", satellites " << professor->numberSatelliteActive;
    Seconds(5);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(finalBossDeaths, std::vector<int>{StaticValue::ID_BOSS_PROFESSOR});
    EXPECT_EQ(fightStarts, 1) << "the fight's start is posted once, when the entrance ends";
    for (auto& s : professor->satellites) EXPECT_TRUE(s->isDead) << "the ring goes down with it";
}
