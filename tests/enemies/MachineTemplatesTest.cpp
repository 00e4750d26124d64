/*
 * Compares seven enemy templates with a table of ids, animation names and animation-event pairs.
 * The names to look up come from two sources, the literals in the table and the name fields of the
 * unit itself, and both must resolve in the same skeleton. The units are instantiated but not
 * activated, so the values read are those the template sets up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MachineFixture.h"
#include "enemies/EnemyBomber.h"
#include "enemies/EnemyHelicopter.h"
#include "enemies/EnemyMonkey.h"
#include "enemies/EnemyParachutist.h"
#include "enemies/EnemySpider.h"
#include "enemies/EnemyTank.h"
#include "enemies/EnemyTankCannon.h"
#include "engine/anim/SkeletonData.h"

using namespace engine;

namespace {
class MachineTemplatesTest : public MachineFixture {};

struct Kind {
    const char* path;
    int id;
    // Literal names, so renaming an animation in the skeleton fails the test even if the unit's
    // fields were changed to match.
    std::vector<std::string> animations;                      // beyond the unit's own names
    std::vector<std::pair<std::string, std::string>> events;  // animation, event
};

// The test takes a null result to mean that the skeleton has no skin of that name.
const SkeletonData::Skin* Skin(const SkeletonData& d, const char* name) { return d.FindSkin(name); }
}  // namespace

// Every kind's template makes its unit with its id; every animation it plays
// exists with a duration, each named event sits inside its animation, and
// every map has its skin.
TEST_F(MachineTemplatesTest, EveryKindsTemplateSkeletonAnimationsEventsAndSkinsAreComplete) {
    // Kinds with an empty event list, such as the tank, pass through the event loop below with
    // nothing to check.
    const Kind kinds[] = {
        {"Enemy/Enemy Spider", EnemySpider::kUnitId, {"idle", "move", "run", "shoot", "die"}, {{"shoot", "shoot"}}},
        {"Enemy/Enemy Tank", 102, {"idle", "move", "shoot", "die"}, {}},
        {"Enemy/Enemy Tank Cannon", 103, {"idle", "move", "shoot", "die"}, {}},
        {"Enemy/Enemy Parachutist",
         7,
         {"parachute", "idle", "move", "run", "aim", "shoot", "die"},
         {{"shoot", "shoot"}}},
        {"Enemy/Enemy Monkey",
         8,
         {"idle", "roar", "move", "run", "punch", "smash", "die"},
         {{"punch", "punch"}, {"smash", "smash"}}},
        {"Enemy/Enemy Bomber", 101, {"idle", "drop", "die"}, {}},
        {"Enemy/Enemy Helicopter", 100, {"idle", "shoot", "die"}, {}},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.path);
        auto* go = Template::Instantiate(k.path);
        ASSERT_NE(go, nullptr);
        auto* unit = go->GetComponent<BaseEnemy>();
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->id, k.id);
        EXPECT_EQ(unit->prefab.path, k.path) << "the pool's template is itself";
        ASSERT_TRUE(unit->skeletonAnimation);
        const SkeletonData* d = unit->skeletonAnimation->data();
        ASSERT_NE(d, nullptr);
        std::vector<std::string> names = k.animations;
        // An empty field means the kind does not use that name, so it is skipped. A name that is
        // also in the table is just looked up twice.
        for (const std::string* n : {&unit->idle, &unit->move, &unit->shoot})
            if (!n->empty()) names.push_back(*n);
        for (const std::string& n : unit->dieAnimationNames) names.push_back(n);
        if (!unit->throwGrenade.empty()) names.push_back(unit->throwGrenade);
        for (const std::string& n : names) {
            const auto* a = d->FindAnimation(n);
            // Fatal, since the next line reads the duration through this pointer.
            ASSERT_NE(a, nullptr) << n;
            EXPECT_GT(a->duration, 0) << n;
        }
        for (const auto& [anim, event] : k.events) {
            const auto* a = d->FindAnimation(anim);
            ASSERT_NE(a, nullptr) << anim;
            bool found = false;
            // Both bounds are strict: in an animation of length 1.0 an event at 0.5 counts, while
            // one at 0 or at 1.0 does not. One well-placed event of the name is enough.
            for (const auto& e : a->events) found = found || (e.name == event && e.time > 0 && e.time < a->duration);
            EXPECT_TRUE(found) << anim << " carries " << event;
        }
        for (const char* skin : {"default", "map1", "map2", "map3"}) EXPECT_NE(Skin(*d, skin), nullptr) << skin;
        engine::GameObject::Destroy(go);
    }
}
