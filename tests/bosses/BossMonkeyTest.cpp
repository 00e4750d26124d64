#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossArenaFixture.h"
#include "data/SO_BossMonkeyStats.h"
#include "data/StatAssetCache.h"
#include "engine/core/Random.h"
#include "weapons/Spike.h"
#include "weapons/StoneBossMonkey.h"
#include "weapons/StoneBossMonkeyMinion.h"

using namespace engine;

namespace {

class BossMonkeyTest : public BossArenaFixture {
protected:
    struct Action {
        float time;
        std::string name;
    };
    // Every new animation on the ape's body track, with the game time it began.
    std::vector<Action> actions;
    std::string lastAnim;

    void Watch(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            if (!ape->skeletonAnimation) continue;
            const std::string now = ape->skeletonAnimation->CurrentAnimationName(0);
            if (now != lastAnim && now != ape->idle && !now.empty())
                actions.push_back({static_cast<float>(Time::time - start), now});
            lastAnim = now;
        }
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const Action& a : actions) out.push_back(a.name == "roar2" ? "roar1" : a.name);
        return out;
    }
    // Kills every living minion (no longer immortal) at once.
    int KillStandingMinions() {
        int killed = 0;
        for (BossMonkeyMinion* m : Living<BossMonkeyMinion>()) {
            if (m->isImmortal) continue;
            m->TakeDamage(m->stats.hp + 1);
            ++killed;
        }
        return killed;
    }
    double start = 0;
};

std::shared_ptr<const SO_BossMonkeyStats> ApeAsset(int level) {
    return SO_BaseUnitStats::LoadAs<SO_BossMonkeyStats>(StatAssetCache::FormatPath(BossMonkey::kStatsPath, {level}));
}

}  // namespace

// Two stones, then a slam; a rain that missed the hero brings a second slam,
// one that hit him brings one stone; then the roar and the call. The first
// stone leaves when the appearance (1 s) and the arming (0.5 s) are over,
// the second 1 s after the first throw ends.
TEST_F(BossMonkeyTest, CycleFollowsTheRainsOutcome) {
    struct Case {
        const char* what;
        bool rainOnHero;
        std::vector<std::string> expected;
    } cases[] = {
        {"rain misses", false, {"appear", "throw", "throw", "slam", "slam", "roar1"}},
        {"rain hits", true, {"appear", "throw", "throw", "slam", "throw", "roar1"}},
    };
    const float x = 0;
    for (const Case& c : cases) {
        actions.clear();
        lastAnim.clear();
        Random::InitState(7);
        Hero(x - 9);
        // The rain falls right on the hero, or far behind the ape.
        if (c.rainOnHero)
            Ape(x, x - 9, x - 9);
        else
            Ape(x, x + 20, x + 22);
        start = Time::time;
        Watch(60 * 20);
        ASSERT_GE(actions.size(), c.expected.size()) << c.what;
        std::vector<std::string> got = Names();
        got.resize(c.expected.size());
        EXPECT_EQ(got, c.expected) << c.what;
        EXPECT_NEAR(actions[1].time, 1.5f, 0.1f) << c.what << ": first stone";
        EXPECT_NEAR(actions[2].time, 1.5f + 1.0f + 1.0f, 0.1f) << c.what << ": second stone";
        EXPECT_TRUE(ape->isCalling || ape->flagChangeStateAfterSpawn) << c.what << ": the roar called minions";
        ClearArena();
    }
}

TEST_F(BossMonkeyTest, TiersChangeBelowSixtyFiveAndThirtyFivePercent) {
    Hero(-9);
    Ape(0, 20, 22);
    auto asset = ApeAsset(1);
    ASSERT_TRUE(asset);
    struct Case {
        float hp;
        float stone, spike, speed, delay;
        int spikes, minions;
    } cases[] = {
        {1.0f, asset->StoneDamage(), asset->SpikeDamage(), asset->SpikeSpeed(), asset->SpikeDelay(),
         asset->NumberSpikes(), asset->NumberMinions()},
        {0.65f, asset->StoneDamage(), asset->SpikeDamage(), asset->SpikeSpeed(), asset->SpikeDelay(),
         asset->NumberSpikes(), asset->NumberMinions()},
        {0.64f, asset->Hp65_StoneDamage(), asset->Hp65_SpikeDamage(), asset->Hp65_SpikeSpeed(),
         asset->Hp65_SpikeDelay(), asset->Hp65_NumberSpikes(), asset->Hp65_NumberMinions()},
        {0.35f, asset->Hp65_StoneDamage(), asset->Hp65_SpikeDamage(), asset->Hp65_SpikeSpeed(),
         asset->Hp65_SpikeDelay(), asset->Hp65_NumberSpikes(), asset->Hp65_NumberMinions()},
        {0.34f, asset->Hp35_StoneDamage(), asset->Hp35_SpikeDamage(), asset->Hp35_SpikeSpeed(),
         asset->Hp35_SpikeDelay(), asset->Hp35_NumberSpikes(), asset->Hp35_NumberMinions()},
    };
    // The tiers must differ, or the table proves nothing.
    ASSERT_NE(asset->StoneDamage(), asset->Hp65_StoneDamage());
    ASSERT_NE(asset->Hp65_NumberSpikes(), asset->Hp35_NumberSpikes());
    for (const Case& c : cases) {
        ape->stats.hp = ape->stats.maxHp * c.hp;
        const DropSpikeData rain = ape->TierSpikeRain();
        EXPECT_FLOAT_EQ(ape->TierStoneDamage(), c.stone) << c.hp;
        EXPECT_FLOAT_EQ(rain.spikeDamage, c.spike) << c.hp;
        EXPECT_FLOAT_EQ(rain.spikeDropSpeed, c.speed) << c.hp;
        EXPECT_FLOAT_EQ(rain.spikeDelay, c.delay) << c.hp;
        EXPECT_EQ(rain.numberSpikes, c.spikes) << c.hp;
        EXPECT_EQ(ape->TierMinions(), c.minions) << c.hp;
    }
}

// The stone that reaches the hero carries the tier's damage of the moment
// it was thrown.
TEST_F(BossMonkeyTest, AThrownStoneHitsTheHeroWithItsTiersDamage) {
    TestUnit* h = Hero(-7);
    Ape(0, 20, 22);
    ape->stats.hp = ape->stats.maxHp * 0.5f;
    ASSERT_TRUE(FramesUntil([&] { return h->hitsTaken > 0; }, 60 * 6)) << "a stone reached the hero";
    EXPECT_FLOAT_EQ(h->lastDamageTaken, ApeAsset(1)->Hp65_StoneDamage());
    EXPECT_GE(pools->poolStoneBossMonkey.Count(), 1u) << "the broken stone went back to its pool";
}

// During a call the ape takes no hits; a call whose minions are all gone
// before it ends still ends, so the ape always becomes hittable again.
TEST_F(BossMonkeyTest, NoHitsDuringACallAndEveryCallEnds) {
    struct Case {
        const char* what;
        bool killDuringCall;
    } cases[] = {{"minion killed after the call", false}, {"every minion killed during the call", true}};
    const float x = 0;
    for (const Case& c : cases) {
        Random::InitState(3);
        Hero(x - 12);
        Ape(x, x + 20, x + 22);
        ASSERT_TRUE(FramesUntil([&] { return ape->isCalling; }, 60 * 30)) << c.what;
        const float hp = ape->stats.hp;
        ape->TakeDamage(AttackData(hero, 100, 0, false, WeaponType::NormalGun, 0));
        EXPECT_FLOAT_EQ(ape->stats.hp, hp) << c.what << ": untouchable during the call";
        EXPECT_FALSE(ape->bodyCollider->enabled()) << c.what;
        if (c.killDuringCall) {
            // Kill them the moment they can be hurt, while the call runs.
            while (ape->isCalling) {
                for (BossMonkeyMinion* m : Living<BossMonkeyMinion>()) {
                    m->isImmortal = false;
                    m->TakeDamage(m->stats.hp + 1);
                }
                Frames(1);
            }
        } else {
            ASSERT_TRUE(FramesUntil([&] { return ape->flagChangeStateAfterSpawn; }, 60 * 10)) << c.what;
            ASSERT_TRUE(FramesUntil([&] { return KillStandingMinions() > 0; }, 60 * 10)) << c.what;
        }
        Frames(2);
        EXPECT_FALSE(ape->isCalling) << c.what;
        EXPECT_FALSE(ape->flagChangeStateAfterSpawn) << c.what;
        EXPECT_TRUE(ape->bodyCollider->enabled()) << c.what;
        ape->TakeDamage(AttackData(hero, 100, 0, false, WeaponType::NormalGun, 0));
        EXPECT_LT(ape->stats.hp, hp) << c.what << ": hittable again";
        EXPECT_TRUE(FramesUntil([&] { return ape->isReadyAttack; }, 60)) << c.what << ": the next cycle is armed";
        ClearArena();
    }
}

// Minions fade in and walk to their spot unhurt, then face the hero and
// throw; the boss's death puts every minion away once, also the pooled ones.
TEST_F(BossMonkeyTest, MinionsWalkInImmortalThrowAndArePutAwayOnceWhenTheBossDies) {
    Random::InitState(11);
    TestUnit* h = Hero(-12);
    Ape(0, 20, 22);
    ASSERT_TRUE(FramesUntil([&] { return !Living<BossMonkeyMinion>().empty(); }, 60 * 30));
    BossMonkeyMinion* m = Living<BossMonkeyMinion>().front();
    EXPECT_TRUE(m->isImmortal);
    EXPECT_GE(m->standPosition.x, -6.0f);
    EXPECT_LE(m->standPosition.x, -2.0f);
    const float hp = m->stats.hp;
    m->TakeDamage(AttackData(hero, 10, 0, false, WeaponType::NormalGun, 0));
    EXPECT_FLOAT_EQ(m->stats.hp, hp) << "no hurt while walking in";
    ASSERT_TRUE(FramesUntil([&] { return !m->isImmortal; }, 60 * 5));
    EXPECT_NEAR(m->transform()->position().x, m->standPosition.x, 0.05f) << "it stands where it walked to";
    EXPECT_FALSE(m->IsFacingRight()) << "the hero is on its left";
    const int before = h->hitsTaken;
    EXPECT_TRUE(FramesUntil([&] { return pools->poolStoneBossMonkeyMinion.Count() > 0; }, 60 * 6))
        << "it threw a stone that broke";
    EXPECT_GT(h->hitsTaken, before);

    // One minion already put away (pooled) when the boss dies.
    ASSERT_TRUE(FramesUntil([&] { return Living<BossMonkeyMinion>().size() >= 2; }, 60 * 5));
    Living<BossMonkeyMinion>().back()->Deactive();
    const size_t out = Living<BossMonkeyMinion>().size();
    ASSERT_GE(out, 1u);
    const size_t deathsBefore = deaths.size();
    ape->isCalling = false;
    ape->TakeDamage(ape->stats.hp + 1);
    EXPECT_TRUE(Living<BossMonkeyMinion>().empty());
    EXPECT_EQ(deaths.size(), deathsBefore + 1) << "only the ape's UnitDie: minions are put away, not killed";
    std::vector<BossMonkeyMinion*> all;
    World::Get().FindObjectsOfType<BossMonkeyMinion>(all, true);
    size_t pooled = 0;
    for (BossMonkeyMinion* each : all) pooled += pools->poolBossMonkeyMinion.Contains(each) ? 1 : 0;
    EXPECT_EQ(pools->poolBossMonkeyMinion.Count(), pooled) << "each minion once in the pool";
    EXPECT_EQ(pooled, out + 1);
}

// Both stone kinds fly on the level-ground arc: speed sqrt(g d / sin 2a)
// whatever the aim point's height, times the throw direction as set (not
// normalised: its length scales the throw), so a unit direction brings the
// stone down at its start height at the aimed distance.
TEST_F(BossMonkeyTest, StonesFlyTheLevelArcToTheAimedDistance) {
    const float g = 9.81f;
    struct Case {
        const char* what;
        const char* path;
        Vector2 direction;
        float dx;
        float lands;
    } cases[] = {
        {"ape stone, unit direction left", "Bullet/StoneBossMonkey", {-0.7071f, 0.7071f}, -6, -6},
        {"minion stone, steep unit direction", "Bullet/StoneBossMonkeyMinion", {-0.6f, 0.8f}, -4, -4},
        {"ape stone, unit direction right", "Bullet/StoneBossMonkey", {0.7071f, 0.7071f}, 5, 5},
        {"a direction of length sqrt 2 throws twice as far", "Bullet/StoneBossMonkey", {-1, 1}, -3, -6},
    };
    auto* holder = GameObject::Create("Start")->transform();
    for (const Case& c : cases) {
        holder->SetPosition({0, 2, 0});
        auto* go = Template::Instantiate(c.path);
        auto* stone = go->GetComponent<ThrownStone>();
        ASSERT_NE(stone, nullptr) << c.what;
        stone->moveSpeed = 0;  // the arc alone, without the steering push
        const float a = std::atan2(std::fabs(c.direction.y), std::fabs(c.direction.x));
        const float expected = std::sqrt(g * std::fabs(c.dx) / std::sin(2 * a));
        EXPECT_NEAR(ThrownStone::LaunchSpeed({0, 2}, {c.dx, -1}, c.direction, g), expected, 1e-3f) << c.what;
        stone->Launch(AttackData(nullptr, 1, 0, false, WeaponType::NormalGun, -1), holder, {c.dx, 2}, c.direction);
        const Vector2 v = stone->rigid->velocity();
        EXPECT_NEAR(v.x, c.direction.x * expected, 1e-3f) << c.what;
        EXPECT_NEAR(v.y, c.direction.y * expected, 1e-3f) << c.what;
        // Fly until it comes back down through its start height.
        bool rose = false;
        ASSERT_TRUE(FramesUntil(
            [&] {
                const float y = stone->transform()->position().y;
                if (y > 2.2f) rose = true;
                return rose && y <= 2;
            },
            60 * 5))
            << c.what;
        EXPECT_NEAR(stone->transform()->position().x, c.lands, 0.3f) << c.what;
        stone->Deactive();
    }
}

// A rain of n spikes ends once all n are put away, however each ended; a
// rain of none ends at once.
TEST_F(BossMonkeyTest, ARainEndsWhenItsLastSpikeIsPutAway) {
    Hero(-20);
    auto* trapObject = Template::Instantiate("Boss/Boss Monkey Spike Trap");
    trap = trapObject->GetComponent<BossMonkeySpikeTrap>();
    trap->mostLeftPoint->SetPosition({-2, 5, 0});
    trap->mostRightPoint->SetPosition({2, 5, 0});
    int ends = 0;
    EventDispatcher::Instance()->RegisterListener(EventID::BossMonkeySpikeTrapEnd, [&](Component*) { ++ends; });
    Frames(1);
    struct Case {
        int spikes;
    } cases[] = {{3}, {1}, {0}};
    for (const Case& c : cases) {
        ends = 0;
        DropSpikeData rain;
        rain.numberSpikes = c.spikes;
        rain.spikeDamage = 5;
        rain.spikeDropSpeed = 8;
        rain.spikeDelay = 0.3f;
        EventDispatcher::Instance()->PostEvent(EventID::BossMonkeySpikeTrapStart, nullptr, rain);
        if (c.spikes == 0) {
            EXPECT_EQ(ends, 1);
            continue;
        }
        Seconds(0.9f);
        EXPECT_EQ(ends, 0) << c.spikes << ": the spikes hang for a second";
        for (Spike* s : Living<Spike>()) {
            EXPECT_FALSE(s->isReady);
            EXPECT_NEAR(s->transform()->position().y, 5, 1e-3f);
        }
        ASSERT_TRUE(FramesUntil([&] { return ends > 0; }, 60 * 5)) << c.spikes << ": they fell to the ground";
        EXPECT_EQ(ends, 1);
        EXPECT_TRUE(Living<Spike>().empty());
    }
}

// A dead ape does nothing more: the rain that was falling when it died ends
// without an idle cutting its death, and its death ends the stage once.
TEST_F(BossMonkeyTest, DeathDuringARainEndsTheStageOnceAndStopsTheCycle) {
    Hero(-9);
    Ape(0, -3, 3);
    ASSERT_TRUE(FramesUntil([&] { return trap->IsRaining(); }, 60 * 10));
    ape->TakeDamage(ape->stats.hp + 1);
    ASSERT_TRUE(ape->isDead);
    EXPECT_EQ(ape->skeletonAnimation->CurrentAnimationName(0), "die");
    // The death's slow motion stretches the spikes' hang and fall.
    bool idled = false;
    ASSERT_TRUE(FramesUntil(
        [&] {
            idled = idled || ape->skeletonAnimation->CurrentAnimationName(0) == ape->idle;
            return !trap->IsRaining();
        },
        60 * 30));
    Seconds(20);
    EXPECT_FALSE(idled) << "nothing cut the die animation";
    EXPECT_FALSE(ape->gameObject()->activeSelf()) << "put away when the die animation ended";
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(finalBossDeaths, std::vector<int>{StaticValue::ID_BOSS_MONKEY});
    EXPECT_EQ(controller->FindUnit(ape->gameObject()), nullptr);
}

// The whole fight: the hero stands and fires his gun (minions first, then
// the ape) until the ape is dead; the stage is won once.
TEST_F(BossMonkeyTest, TheHeroStandingAndShootingBeatsTheApe) {
    Random::InitState(5);
    Hero(-10);
    Ape(0, -8, 2);
    double lastShot = -1;
    const bool won = FramesUntil(
        [&] {
            if (ape->isDead) return true;
            if (Time::time - lastShot >= 0.15) {
                lastShot = Time::time;
                BaseUnit* aim = ape;
                for (BossMonkeyMinion* m : Living<BossMonkeyMinion>())
                    if (!m->isImmortal) aim = m;
                const Vector3 c = aim->BodyCenterPoint()->position();
                Fire({c.x, c.y}, 25);
            }
            return false;
        },
        60 * 240);
    ASSERT_TRUE(won) << "hp left " << ape->HpPercent();
    Seconds(5);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(finalBossDeaths, std::vector<int>{StaticValue::ID_BOSS_MONKEY});
    EXPECT_EQ(fightStarts, 1) << "the fight's start is posted once, when the entrance ends";
    EXPECT_TRUE(Living<BossMonkeyMinion>().empty());
}
