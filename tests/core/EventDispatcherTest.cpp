/*
 * Drives the event bus through registering, posting, throwing, nesting, clearing and scene
 * changes, and reads the outcome from strings and counters that the callbacks write to. The tests
 * reach the bus through EventDispatcher::Instance(), register callbacks under an id, post that id,
 * and compare the trace with the expected order. Callbacks capture test locals by reference, so
 * those locals must outlive every post that can reach them. A LogCapture has to exist before the
 * post whose messages it counts.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "core/EventDispatcherExtension.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
// Carries no behaviour; it gives a registration a component to belong to, so that a test can
// destroy that component.
class Listener : public Component {};

class EventDispatcherTest : public EngineFixture {};
}  // namespace

TEST_F(EventDispatcherTest, OrderIsolationAndLogs) {
    // Each case registers callbacks named by letters; '!' throws.
    struct Case {
        const char* name;
        // The first character is what the callback appends to the trace. Throwing is decided by
        // length alone, so "B!" throws because it has two characters.
        std::vector<std::string> callbacks;
        // A thrower shows up in firstPost because it appends its letter before throwing, and is
        // gone from secondPost because the bus has dropped it by then.
        std::string firstPost, secondPost;
        // Counts Error entries over both posts, one for each callback removed. The second post
        // adds none, since the throwers are no longer registered.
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
        // The rows share one bus. Callbacks left from the previous row would run again and write
        // to a calls string that ended with its loop iteration.
        bus->ClearAllListener();
        std::string calls;
        for (const auto& cb : c.callbacks) {
            char letter = cb[0];
            bool throws = cb.size() > 1;
            // letter and throws belong to this loop pass and are copied into the callback; calls
            // is taken by reference because both posts must write to the same string.
            bus->RegisterListener(EventID::GameStart, [&calls, letter, throws](Component*) {
                calls += letter;
                if (throws) throw std::runtime_error("boom");
            });
        }
        bus->PostEvent(EventID::GameStart, nullptr);
        EXPECT_EQ(calls, c.firstPost) << c.name;
        calls.clear();
        // Posting again is what proves the removal: {"A", "B!", "C"} gives "ABC" the first time
        // and "AC" the second.
        bus->PostEvent(EventID::GameStart, nullptr);
        EXPECT_EQ(calls, c.secondPost) << c.name;
        EXPECT_EQ(static_cast<int>(cap.Count(LogLevel::Error)), c.errorLines) << c.name;
        if (c.errorLines) {
            // A throw leaves two messages: a Warning that carries the exception text, and an Error
            // that says the callback was removed.
            EXPECT_TRUE(cap.Has(LogLevel::Warning, "Error when PostEvent : GameStart, message : boom")) << c.name;
            EXPECT_TRUE(
                cap.Has(LogLevel::Error, "Remove listener at GameStart that cause the exception, message: boom"))
                << c.name;
        }
    }
}

TEST_F(EventDispatcherTest, NoListenerIsOneWarning) {
    LogCapture cap;
    EventDispatcher::Instance()->PostEvent(EventID::BoatStop, nullptr);
    EXPECT_TRUE(cap.Has(LogLevel::Warning, "PostEvent, event : BoatStop, no listener for this event"));
    // A shot's hit posted every frame to nobody is not a warning every frame.
    EventDispatcher::Instance()->PostEvent(EventID::BoatStop, nullptr);
    // The capture spans both posts, so a count of 1 means the second post of the same id stayed
    // silent.
    EXPECT_EQ(cap.Count(LogLevel::Warning), 1u);
}

TEST_F(EventDispatcherTest, CallbacksAddedDuringAPostRunFromTheNextOne) {
    auto* bus = EventDispatcher::Instance();
    int late = 0, early = 0;
    // The first post makes early 1 and adds the late callback, which must wait, so late stays 0.
    // The second post makes early 2, adds nothing and runs the late callback once.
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
    // depth++ yields 0 only for the outer call, so just that call posts again. Without this
    // condition each nested post would start another one and the recursion would not end.
    bus->RegisterListener<int>(EventID::GetComboKill, [&](Component*, int& n) {
        calls += "A" + std::to_string(n);
        if (depth++ == 0) bus->PostEvent(EventID::GetComboKill, nullptr, 2);
    });
    // Throws only for the inner payload 2, so the removal happens while the outer post is still
    // inside A and has not reached B. The outer post must then skip B and still find C, though the
    // list is now shorter.
    bus->RegisterListener<int>(EventID::GetComboKill, [&](Component*, int& n) {
        calls += "B" + std::to_string(n);
        if (n == 2) throw std::runtime_error("gone");
    });
    bus->RegisterListener<int>(EventID::GetComboKill, [&](Component*, int& n) { calls += "C" + std::to_string(n); });
    LogCapture cap;
    bus->PostEvent(EventID::GetComboKill, nullptr, 1);
    // Inner post: A2 B2(throws, removed) C2; outer goes on without B.
    EXPECT_EQ(calls, "A1A2B2C2C1");
    // A and C remain; the one removal made by the inner post holds for the outer one too.
    EXPECT_EQ(bus->CallbackCount(EventID::GetComboKill), 2);
}

TEST_F(EventDispatcherTest, PayloadsAreTypedAndSharedByReference) {
    struct Hit {
        float damage = 10;
    };
    auto* bus = EventDispatcher::Instance();
    float seen = 0;
    // Registered first so that it runs first: it doubles 10 to 20, and the second callback then
    // reads 20 from the same record. With copies the second callback would see 10.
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
    // C++ would convert a bool to int without complaint, but the payload has to match the
    // registered type exactly, so the int callback is not called.
    bus->PostEvent(EventID::GameEnd, nullptr, true);
    EXPECT_EQ(got, 0);
    EXPECT_TRUE(cap.Contains("Payload type mismatch for event GameEnd"));
    // A mismatch is treated differently from a throw: the callback keeps its place, which lets the
    // int post below reach it.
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

    // The Ref tests false once its object is gone, so the old bus can be checked after the load
    // without touching it through a raw pointer.
    Ref<EventDispatcher> before(EventDispatcher::Instance());
    SceneManager::Register("Other", [] {});
    SceneManager::LoadScene("Other");
    Frames(1);
    EXPECT_FALSE(before);
    // Instance() yields a usable bus for the new scene, and it starts with no registrations
    // carried over.
    EXPECT_EQ(EventDispatcher::Instance()->ListenerCount(), 0);
}

TEST_F(EventDispatcherTest, ASecondBusInTheSceneDestroysItself) {
    auto* first = EventDispatcher::Instance();
    // Gives the first bus something to lose, so the test can tell that the survivor kept its
    // registrations and not just its address.
    first->RegisterListener(EventID::GameStart, [](Component*) {});
    auto* go = GameObject::Create("Another bus");
    go->AddComponent<EventDispatcher>();
    Frames(1);
    EXPECT_EQ(EventDispatcher::Instance(), first);
    EXPECT_EQ(first->ListenerCount(), 1);
    // The whole game object must go, not only the extra component on it.
    EXPECT_EQ(GameObject::Find("Another bus"), nullptr);
}

// A running callback that makes the list grow (enough to move it in memory)
// must still be whole when the registration returns, with or without a
// payload, on its own id or another, and when it throws afterwards.
TEST_F(EventDispatcherTest, ACallbackThatRegistersManyOthersKeepsRunningSafely) {
    constexpr int kAdded = 200;
    struct Case {
        const char* name;
        bool payload;
        // True adds the new callbacks to the very list being posted; false adds them to the list
        // of EnterZone.
        bool sameId;
        bool throws;
    } cases[] = {
        {"plain, same id", false, true, false},        {"plain, other id", false, false, false},
        {"plain, same id, throws", false, true, true}, {"payload, same id", true, true, false},
        {"payload, other id", true, false, false},     {"payload, same id, throws", true, true, true},
    };
    for (const auto& c : cases) {
        auto* bus = EventDispatcher::Instance();
        bus->ClearAllListener();
        const EventID id = EventID::GetComboKill;
        const EventID target = c.sameId ? id : EventID::EnterZone;
        std::vector<std::string> calls;
        // Puts all that the growing callback needs behind one pointer. It lives for the whole loop
        // pass, so it outlasts the posts made in that pass, and the clear at the start of the next
        // pass drops the callbacks that point to it.
        struct State {
            EventDispatcher* bus;
            EventID target;
            bool throws;
            std::vector<std::string>* calls;
            bool first = true;
        } state{bus, target, c.throws, &calls};
        // One pointer: small enough for the callable to live inside the
        // entry, and read again after the registrations.
        auto grow = [](State* st) {
            // Growth happens on the first call only. If it ran on the second post too, another 200
            // callbacks would join and the final count would no longer hold.
            if (st->first) {
                st->first = false;
                for (int k = 0; k < kAdded; ++k)
                    st->bus->RegisterListener<int>(
                        st->target, [calls = st->calls, k](Component*, int&) { calls->push_back(std::to_string(k)); });
            }
            return st;
        };
        // Reads the pointer again after the 200 registrations, which is the moment a callable
        // moved or freed under its own feet would show. "A" is recorded before the throw, so the
        // first post gives the same trace in the throwing rows.
        auto after = [](State* st) {
            st->calls->push_back("A");
            if (st->throws) throw std::runtime_error("after growing");
        };
        // Both registration forms are tried. The post below carries an int in either case, and the
        // callback registered without a payload type must receive that post as well.
        if (c.payload)
            bus->RegisterListener<int>(id, [st = &state, grow, after](Component*, int&) {
                grow(st);
                after(st);
            });
        else
            bus->RegisterListener(id, [st = &state, grow, after](Component*) {
                grow(st);
                after(st);
            });
        // Stands behind the growing callback to show that the post carries on after the list has
        // grown, or after the first callback has thrown.
        bus->RegisterListener<int>(id, [&calls](Component*, int&) { calls.push_back("B"); });

        LogCapture cap;
        bus->PostEvent(id, nullptr, 1);
        // None of the added numbers appear here, even for the same id: the post is limited to what
        // was registered when it began.
        EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"})) << c.name;

        std::vector<std::string> added;
        for (int k = 0; k < kAdded; ++k) added.push_back(std::to_string(k));
        std::vector<std::string> want;
        // The second post runs in registration order: "A" unless its throw removed it, then "B",
        // then "0" to "199" if they were added to this id.
        if (!c.throws) want.push_back("A");
        want.push_back("B");
        if (c.sameId) want.insert(want.end(), added.begin(), added.end());
        calls.clear();
        bus->PostEvent(id, nullptr, 2);
        EXPECT_EQ(calls, want) << c.name;
        if (!c.sameId) {
            calls.clear();
            bus->PostEvent(target, nullptr, 3);
            EXPECT_EQ(calls, added) << c.name;
        }
        // With the same id the list holds the 200 added plus A and B, 202 in all, or 201 when A
        // threw. With the other id it holds exactly 200, because A and B sit under GetComboKill.
        EXPECT_EQ(bus->CallbackCount(target), kAdded + (c.sameId ? (c.throws ? 1 : 2) : 0)) << c.name;
    }
}

// Each nested post runs the callbacks present when it began, in order, while
// the outer posts' lists keep growing under them.
TEST_F(EventDispatcherTest, NestedPostsThatGrowTheListRunWhatWasThereWhenEachBegan) {
    constexpr int kPerLevel = 50, kDepth = 4;
    auto* bus = EventDispatcher::Instance();
    std::vector<std::string> calls;
    int depth = 0, registered = 0;
    // Each level records itself, adds 50 numbered callbacks, then posts again until level 4. The
    // nested post starts after the additions, so the posts begin with 0, 50, 100 and 150 numbered
    // callbacks behind R. Numbers 150 to 199 are added by level 4 and run in none of these posts.
    bus->RegisterListener(EventID::GameStart, [&](Component*) {
        int level = ++depth;
        calls.push_back("R" + std::to_string(level));
        for (int k = 0; k < kPerLevel; ++k, ++registered)
            bus->RegisterListener(EventID::GameStart,
                                  [&calls, n = registered](Component*) { calls.push_back(std::to_string(n)); });
        if (level < kDepth) bus->PostEvent(EventID::GameStart, nullptr);
        --depth;
    });
    bus->PostEvent(EventID::GameStart, nullptr);

    std::vector<std::string> want;
    for (int level = 1; level <= kDepth; ++level) want.push_back("R" + std::to_string(level));
    // The innermost post saw the callbacks of the three levels above it, and so on out.
    for (int level = kDepth - 1; level >= 1; --level)
        for (int n = 0; n < level * kPerLevel; ++n) want.push_back(std::to_string(n));
    // Four R entries come first because every level nests before any numbered callback gets its
    // turn; then come 150, 100 and 50 numbers as the posts unwind.
    EXPECT_EQ(calls, want);
    EXPECT_EQ(bus->CallbackCount(EventID::GameStart), 1 + kDepth * kPerLevel);
}

// Clearing the bus from inside a nested post: callbacks removed before their
// turn never run, and what is registered afterwards runs from the next post.
TEST_F(EventDispatcherTest, ClearingTheBusInsideANestedPostStopsTheRestSafely) {
    auto* bus = EventDispatcher::Instance();
    std::string calls;
    bool cleared = false;
    // Traced through: A is added, the nested post adds S and empties the bus, T is gone before its
    // turn, control returns here for a, and B is gone as well. The result is "ASa".
    bus->RegisterListener(EventID::GameStart, [&](Component*) {
        calls += 'A';
        bus->PostEvent(EventID::BoatStop, nullptr);
        calls += 'a';  // still whole after the bus was cleared and refilled
    });
    bus->RegisterListener(EventID::GameStart, [&](Component*) { calls += 'B'; });
    bus->RegisterListener(EventID::BoatStop, [&](Component*) {
        calls += 'S';
        if (cleared) return;
        cleared = true;
        bus->ClearAllListener();
        // This loop still reads its captures after the clear has removed the callback that is
        // running, so the callable has to stay alive until it returns.
        for (int k = 0; k < 100; ++k) bus->RegisterListener(EventID::GameStart, [&calls](Component*) { calls += 'n'; });
        bus->RegisterListener(EventID::BoatStop, [&calls](Component*) { calls += 's'; });
    });
    bus->RegisterListener(EventID::BoatStop, [&](Component*) { calls += 'T'; });

    bus->PostEvent(EventID::GameStart, nullptr);
    EXPECT_EQ(calls, "ASa");
    // The 100 new entries are under the id that the outer post is still walking, yet they stay out
    // of it. The counts show that nothing from before the clear is left.
    EXPECT_EQ(bus->CallbackCount(EventID::GameStart), 100);
    EXPECT_EQ(bus->CallbackCount(EventID::BoatStop), 1);
    calls.clear();
    bus->PostEvent(EventID::GameStart, nullptr);
    bus->PostEvent(EventID::BoatStop, nullptr);
    std::string expected(100, 'n');
    expected.push_back('s');  // built in place: gcc 12 misreads the inlined operator+ as out of bounds
    EXPECT_EQ(calls, expected);
}
