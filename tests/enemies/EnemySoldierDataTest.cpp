/*
 * Loads six soldier templates and checks that their data agrees with the code that uses it: ids,
 * sensors, skins, weapon parts, animations, events and the type of the stat asset. For each
 * template the test builds a list of animation and event pairs from the unit's own name fields,
 * the shared ones through PlayedBy and then those of its concrete kind, and looks them up in the
 * skeleton. Activation comes last, so the earlier checks see the unit as its template made it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoldierFixture.h"
#include "data/SO_EnemyFireStats.h"
#include "data/SO_EnemyHasProjectileStats.h"
#include "data/SO_EnemySniperStats.h"
#include "data/StatAssetCache.h"
#include "enemies/EnemyBazooka.h"
#include "enemies/EnemyFire.h"
#include "enemies/EnemyGeneral.h"
#include "enemies/EnemyGrenade.h"
#include "enemies/EnemyKnife.h"
#include "enemies/EnemySniper.h"
#include "enemies/Fire.h"
#include "engine/anim/SkeletonData.h"
#include "weapons/BaseGunEnemy.h"
#include "weapons/BaseMeleeWeaponEnemy.h"
#include "weapons/GunEnemyAWP.h"

using namespace engine;

namespace {

class EnemySoldierDataTest : public SoldierFixture {};

// An animation the code plays, and the event it must carry ("" = none).
struct Played {
    std::string animation, event;
};

// Gives false both for a missing animation and for a missing event. The test asserts the animation
// first, so a false there can only mean the event is absent.
bool HasEvent(const SkeletonData* data, const std::string& animation, const std::string& event) {
    const auto* a = data->FindAnimation(animation);
    if (!a) return false;
    for (const auto& e : a->events)
        if (e.name == event) return true;
    return false;
}

// Collects the names shared by the soldier kinds. A kind without a fast move leaves moveFast empty
// and it is skipped, whereas idle and move go in unconditionally, so an empty one fails the check
// later on.
std::vector<Played> PlayedBy(const BaseEnemy* e) {
    std::vector<Played> list{{e->idle, ""}, {e->move, ""}};
    if (!e->moveFast.empty()) list.push_back({e->moveFast, ""});
    for (const auto& d : e->dieAnimationNames) list.push_back({d, ""});
    return list;
}

}  // namespace

TEST_F(EnemySoldierDataTest, EachTemplateLoadsWithItsWeaponsStatsAndTheAnimationsAndEventsItsCodePlays) {
    struct Case {
        const char* path;
        int id;  // what the stage layouts name it by
        const char* statsType;
    } cases[] = {
        {"Enemy/Enemy Knife", 3, "SO_BaseUnitStats"},     {"Enemy/Enemy Bazooka", 11, "SO_BaseUnitStats"},
        {"Enemy/Enemy Sniper", 4, "SO_EnemySniperStats"}, {"Enemy/Enemy General", 1, "SO_EnemyHasProjectileStats"},
        {"Enemy/Enemy Fire", 5, "SO_EnemyFireStats"},     {"Enemy/Enemy Grenade", 2, "SO_EnemyHasProjectileStats"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto* go = Template::Instantiate(c.path);
        // A failed ASSERT leaves the whole test, so the templates further down the table go
        // unchecked; a failed EXPECT lets the loop carry on.
        ASSERT_NE(go, nullptr);
        auto* e = go->GetComponent<BaseEnemy>();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->prefab.path, c.path) << "a new copy is made from its own template";
        EXPECT_EQ(e->id, c.id);
        ASSERT_TRUE(e->skeletonAnimation);
        const SkeletonData* data = e->skeletonAnimation->data();
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(e->farSensor && e->nearSensor && e->bodyCollider && e->footCollider);
        // PlayedBy would add nothing for an empty list, so a template without a die animation has
        // to be caught here.
        ASSERT_FALSE(e->dieAnimationNames.empty());
        for (const char* skin : {"default", "map1", "map2", "map3"}) EXPECT_NE(data->FindSkin(skin), nullptr) << skin;

        std::vector<Played> played = PlayedBy(e);
        // The first cast that succeeds picks the branch, so a kind derived from another one in
        // this chain must be tested before its base.
        if (auto* k = dynamic_cast<EnemyKnife*>(e)) {
            EXPECT_TRUE(k->knife) << "knife made";
            EXPECT_TRUE(k->windEffect);
            played.push_back({k->meleeAttack, k->eventMeleeAttack});
            for (const std::string& n : {k->idleShield, k->walkShield, k->runShield}) played.push_back({n, ""});
            // The shielded swing has its own animation but must carry the same event as the bare
            // one.
            played.push_back({k->meleeAttackShield, k->eventMeleeAttack});
            for (const auto& d : k->dieShieldAnimationNames) played.push_back({d, ""});
        } else if (auto* b = dynamic_cast<EnemyBazooka*>(e)) {
            EXPECT_TRUE(b->gun);
            played.push_back({b->aim, ""});
            played.push_back({b->shoot, b->eventShoot});
        } else if (auto* s = dynamic_cast<EnemySniper*>(e)) {
            // Fatal, because the next line reads through the gun.
            ASSERT_TRUE(s->gun);
            EXPECT_TRUE(s->gun->laserAim) << "the sight line";
            EXPECT_TRUE(s->knife);
            played.push_back({s->aim, ""});
            played.push_back({s->shoot, s->eventShoot});
            played.push_back({s->meleeAttack, s->eventMeleeAttack});
        } else if (auto* g = dynamic_cast<EnemyGeneral*>(e)) {
            EXPECT_TRUE(g->gun);
            EXPECT_TRUE(g->throwStartPoint);
            played.push_back({g->shoot, g->eventShoot});
            played.push_back({g->throwGrenade, g->eventThrowGrenade});
        } else if (auto* f = dynamic_cast<EnemyFire*>(e)) {
            // Fatal for the same reason: the lines below read through the flame.
            ASSERT_TRUE(f->fire);
            EXPECT_EQ(f->fire->owner.get(), nullptr) << "the flame meets its owner when first shown";
            EXPECT_FALSE(f->fire->gameObject()->activeSelf()) << "the flame starts off";
            EXPECT_TRUE(f->fire->fireEffect);
            // No event is required of this animation, unlike the shoot animations of the other
            // kinds.
            played.push_back({f->shoot, ""});
        } else if (auto* n = dynamic_cast<EnemyGrenade*>(e)) {
            EXPECT_TRUE(n->gun);
            EXPECT_TRUE(n->grenade) << "the grenade in hand";
            EXPECT_TRUE(n->throwStartPoint);
            for (const std::string& i : {n->idleNade, n->idleGun, n->aim}) played.push_back({i, ""});
            played.push_back({n->shoot, n->eventShoot});
            played.push_back({n->throwGrenade, n->eventThrowGrenade});
        } else {
            // Catches a table row whose kind has no branch above. The failure is not fatal, so the
            // shared animations still get checked.
            ADD_FAILURE() << "unexpected kind " << e->TypeName();
        }
        for (const Played& p : played) {
            // A name field left empty in the template stops the test here, before it is looked up.
            ASSERT_FALSE(p.animation.empty());
            const auto* a = data->FindAnimation(p.animation);
            ASSERT_NE(a, nullptr) << p.animation;
            EXPECT_GT(a->duration, 0) << p.animation;
            if (!p.event.empty()) {
                EXPECT_TRUE(HasEvent(data, p.animation, p.event)) << p.animation << " lacks " << p.event;
            }
        }

        // Loads the stats for level 2. The id passed in is 0 and not the unit's own, which was
        // compared earlier.
        e->Active(0, 2, {0, 0});
        ASSERT_TRUE(e->baseStats) << "level 2 asset";
        // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(e->baseStats->AssetType(), c.statsType);
        EXPECT_GT(e->stats.maxHp, 0);
        GameObject::Destroy(go);
        Frames(1);
    }
}
