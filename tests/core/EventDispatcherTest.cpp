#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "core/EventDispatcherExtension.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class Listener : public Component {};

class EventDispatcherTest : public EngineFixture {};
}  // namespace

TEST_F(EventDispatcherTest, OrderIsolationAndLogs) {
    // Each case registers callbacks named by letters; '!' throws.
    struct Case {
        const char* name;
        std::vector<std::string> callbacks;
        std::string firstPost, secondPost;
        int errorLines;
    } cases[] = {
        {"plain order", {"A", "B", "C"}, "ABC", "ABC", 0},
        {"thrower removed, others still run", {"A", "B!", "C"}, "ABC", "AC", 1},
        {"same callback twice runs twice", {"A", "A"}, "AA", "AA", 0},
        {"two throwers in a row", {"A!", "B!", "C"}, "ABC", "C", 2},
    };
    for (const auto& c : cases) {
        LogCapture cap;
        auto* bus = EventDispatcher::Instance();
        bus->ClearAllListener();
        std::string calls;
        for (const auto& cb : c.callbacks) {
            char letter = cb[0];
            bool throws = cb.size() > 1;
            bus->RegisterListener(EventID::GameStart, [&calls, letter, throws](Component*) {
                calls += letter;
                if (throws) throw std::runtime_error("boom");
            });
        }
        bus->PostEvent(EventID::GameStart, nullptr);
        EXPECT_EQ(calls, c.firstPost) << c.name;
        calls.clear();
        bus->PostEvent(EventID::GameStart, nullptr);
        EXPECT_EQ(calls, c.secondPost) << c.name;
        EXPECT_EQ(static_cast<int>(cap.Count(LogLevel::Error)), c.errorLines) << c.name;
        if (c.errorLines) {
            EXPECT_TRUE(cap.Has(LogLevel::Warning, "Error when PostEvent : GameStart, message : boom")) << c.name;
            EXPECT_TRUE(cap.Has(LogLevel::Error, "Remove listener at GameStart that cause the exception, message: boom"))
                << c.name;
        }
    }
}

TEST_F(EventDispatcherTest, NoListenerIsOneWarning) {
    LogCapture cap;
    EventDispatcher::Instance()->PostEvent(EventID::BoatStop, nullptr);
    EXPECT_TRUE(cap.Has(LogLevel::Warning, "PostEvent, event : BoatStop, no listener for this event"));
}

TEST_F(EventDispatcherTest, CallbacksAddedDuringAPostRunFromTheNextOne) {
    auto* bus = EventDispatcher::Instance();
    int late = 0, early = 0;
    bus->RegisterListener(EventID::GameStart, [&](Component*) {
        ++early;
        if (early == 1) bus->RegisterListener(EventID::GameStart, [&](Component*) { ++late; });
    });
    bus->PostEvent(EventID::GameStart, nullptr);
    EXPECT_EQ(late, 0);
    bus->PostEvent(EventID::GameStart, nullptr);
    EXPECT_EQ(late, 1);
}

TEST_F(EventDispatcherTest, NestedPostThatRemovesACallbackDoesNotReadPastTheEnd) {
    auto* bus = EventDispatcher::Instance();
    std::string calls;
    int depth = 0;
    bus->RegisterListener<int>(EventID::GetComboKill, [&](Component*, int& n) {
        calls += "A" + std::to_string(n);
        if (depth++ == 0) bus->PostEvent(EventID::GetComboKill, nullptr, 2);
    });
    bus->RegisterListener<int>(EventID::GetComboKill, [&](Component*, int& n) {
        calls += "B" + std::to_string(n);
        if (n == 2) throw std::runtime_error("gone");
    });
    bus->RegisterListener<int>(EventID::GetComboKill, [&](Component*, int& n) { calls += "C" + std::to_string(n); });
    LogCapture cap;
    bus->PostEvent(EventID::GetComboKill, nullptr, 1);
    // Inner post: A2 B2(throws, removed) C2; outer goes on without B.
    EXPECT_EQ(calls, "A1A2B2C2C1");
    EXPECT_EQ(bus->CallbackCount(EventID::GetComboKill), 2);
}

TEST_F(EventDispatcherTest, PayloadsAreTypedAndSharedByReference) {
    struct Hit {
        float damage = 10;
    };
    auto* bus = EventDispatcher::Instance();
    float seen = 0;
    bus->RegisterListener<Hit>(EventID::EnemyShootHitPlayer, [](Component*, Hit& h) { h.damage *= 2; });
    bus->RegisterListener<Hit>(EventID::EnemyShootHitPlayer, [&](Component*, Hit& h) { seen = h.damage; });
    Hit hit;
    bus->PostEvent(EventID::EnemyShootHitPlayer, nullptr, hit);
    EXPECT_EQ(seen, 20);
    EXPECT_EQ(hit.damage, 20) << "the poster's record is the one changed";

    // A listener of the wrong type is skipped with an error, and stays.
    LogCapture cap;
    int got = 0;
    bus->RegisterListener<int>(EventID::GameEnd, [&](Component*, int&) { ++got; });
    bus->PostEvent(EventID::GameEnd, nullptr, true);
    EXPECT_EQ(got, 0);
    EXPECT_TRUE(cap.Contains("Payload type mismatch for event GameEnd"));
    EXPECT_EQ(bus->CallbackCount(EventID::GameEnd), 1);
    bus->PostEvent(EventID::GameEnd, nullptr, 5);
    EXPECT_EQ(got, 1);
}

TEST_F(EventDispatcherTest, DeadListenersNeverRunAndTheBusDiesWithItsScene) {
    auto* go = GameObject::Create("L");
    auto* l = go->AddComponent<Listener>();
    int calls = 0;
    EventDispatcherExtension::RegisterListener(l, EventID::GameStart, [&](Component*) { ++calls; });
    GameObject::Destroy(go);
    Frames(1);
    EventDispatcherExtension::PostEvent(l, EventID::GameStart);
    EXPECT_EQ(calls, 0);

    Ref<EventDispatcher> before(EventDispatcher::Instance());
    SceneManager::Register("Other", [] {});
    SceneManager::LoadScene("Other");
    Frames(1);
    EXPECT_FALSE(before);
    EXPECT_EQ(EventDispatcher::Instance()->ListenerCount(), 0);
}

TEST_F(EventDispatcherTest, ASecondBusInTheSceneDestroysItself) {
    auto* first = EventDispatcher::Instance();
    first->RegisterListener(EventID::GameStart, [](Component*) {});
    auto* go = GameObject::Create("Another bus");
    go->AddComponent<EventDispatcher>();
    Frames(1);
    EXPECT_EQ(EventDispatcher::Instance(), first);
    EXPECT_EQ(first->ListenerCount(), 1);
    EXPECT_EQ(GameObject::Find("Another bus"), nullptr);
}
