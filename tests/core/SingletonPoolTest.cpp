/*
 * Checks how a scene service is found, created and renewed, how the object pool hands out what was
 * stored, and how a delayed action runs. The service caches its instance across calls, so Reset()
 * is used to force a fresh search. The pool works with pointers to objects that the tests keep
 * themselves.
 */
#include <gtest/gtest.h>

#include "core/Extensions.h"
#include "core/ObjectPooling.h"
#include "core/Singleton.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class SceneService : public Singleton<SceneService> {};
class SingletonPoolTest : public EngineFixture {};
class Owner : public Component {};
}  // namespace

TEST_F(SingletonPoolTest, InstanceIsCachedCreatedOnceAndRefreshedAfterALoad) {
    auto* a = SceneService::Instance();
    EXPECT_EQ(SceneService::Instance(), a);
    EXPECT_EQ(a->gameObject()->name, "SceneService");
    int named = 0;
    // The comparison adds 0 or 1, so this counts the objects of that name and shows the second
    // Instance() made no other.
    for (const auto& go : World::Get().objects()) named += go->name == a->gameObject()->name;
    EXPECT_EQ(named, 1);
    SceneManager::Register("Other", [] {});
    SceneManager::LoadScene("Other");
    Frames(1);
    auto* b = SceneService::Instance();
    ASSERT_NE(b, nullptr);
    // The test checks life and scene rather than comparing b with a, since a new object may get
    // the old address.
    EXPECT_TRUE(b->IsAlive());
    EXPECT_EQ(b->gameObject()->sceneId(), SceneManager::ActiveSceneId());
}

// A service the scene holds counts as there before anything asked for it: a
// call gated on Exists() must not hang on an earlier Instance().
TEST_F(SingletonPoolTest, ExistsFindsTheSceneOneWithoutMakingOne) {
    SceneService::Reset();
    EXPECT_FALSE(SceneService::Exists()) << "none in the world, and none made";
    int named = 0;
    for (const auto& go : World::Get().objects()) named += go->name == "SceneService";
    EXPECT_EQ(named, 0);

    // The object's name differs from the class name, so the search has to go by component type.
    auto* placed = GameObject::Create("Placed by the scene")->AddComponent<SceneService>();
    SceneService::Reset();  // nothing has asked for it yet
    EXPECT_TRUE(SceneService::Exists());
    EXPECT_EQ(SceneService::Instance(), placed);
    GameObject::Destroy(placed->gameObject());
    Frames(1);
    EXPECT_FALSE(SceneService::Exists());
}

TEST(ObjectPooling, LastInFirstOut) {
    int a = 1, b = 2;
    ObjectPooling<int> pool(8);
    // An empty pool returns null and creates nothing, so the caller must be ready to make its own
    // object.
    EXPECT_EQ(pool.New(), nullptr);
    pool.Store(&a);
    pool.Store(&b);
    EXPECT_EQ(pool.New(), &b);
    EXPECT_EQ(pool.New(), &a);
    EXPECT_EQ(pool.New(), nullptr);
}

TEST(ObjectPooling, AnObjectPutAwayTwiceIsHandedOutOnce) {
    int a = 1, b = 2;
    ObjectPooling<int> pool(8);
    EXPECT_TRUE(pool.Store(&a));
    EXPECT_TRUE(pool.Store(&b));
    EXPECT_FALSE(pool.Store(&a)) << "already held";
    EXPECT_FALSE(pool.Store(nullptr));
    EXPECT_EQ(pool.Count(), 2u);
    EXPECT_EQ(pool.New(), &b);
    EXPECT_EQ(pool.New(), &a);
    EXPECT_EQ(pool.New(), nullptr) << "a second put-away of a must not hand it out again";
    // Only an object currently held is refused.
    EXPECT_TRUE(pool.Store(&a)) << "taken out, it can come back";
}

TEST_F(SingletonPoolTest, DelayedActionFollowsGameTimeAndDiesWithItsComponent) {
    auto* go = GameObject::Create("O");
    auto* o = go->AddComponent<Owner>();
    Time::timeScale = 0.5f;
    double start = Time::unscaledTime, ranAt = -1;
    Extensions::StartDelayAction(
        o, [&] { ranAt = Time::unscaledTime; }, 1.0f);
    Frames(150);
    // One second of game time at half speed takes two real seconds. The 150 frames cover 2.5
    // seconds at 60 a second, and the tolerance is one and a half frames.
    EXPECT_NEAR(ranAt - start, 2.0, 1.5 / 60);
    Time::timeScale = 1;

    bool ran = false;
    Extensions::StartDelayAction(
        o, [&] { ran = true; }, 0.5f);
    GameObject::Destroy(go);
    // One second of frames, well past the 0.5 delay.
    Frames(60);
    EXPECT_FALSE(ran);
}
