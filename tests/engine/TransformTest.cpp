// Transform followers: who hears of a change, how often, and what becomes
// of a follower whose transform goes away.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/EngineFixture.h"

using namespace engine;

namespace {

class TransformTest : public EngineFixture {
protected:
    void TearDown() override {
        // The followers are members of the fixture and transforms refer to them by address, so
        // they are detached before they go. Some may no longer follow anything, which Unfollow has
        // to accept.
        for (TransformFollower* f : {&onParent, &onChild, &onOther}) Transform::Unfollow(f);
        EngineFixture::TearDown();
    }
    TransformFollower onParent, onChild, onOther;
    // The followers changed since the last call, nulls left out.
    static std::vector<TransformFollower*> Changed() {
        std::vector<TransformFollower*> out;
        // A follower that stops while queued leaves a null in its place, which is why the list is
        // filtered.
        Transform::TakeChanged(out);
        std::erase(out, nullptr);
        return out;
    }
};

using Followers = std::vector<TransformFollower*>;

}  // namespace

TEST_F(TransformTest, FollowersHearEachChangeOfTheirPoseOrLayerOnceUntilTaken) {
    auto* parent = GameObject::Create("Parent");
    auto* child = GameObject::Create("Child", parent->transform());
    auto* other = GameObject::Create("Other");
    parent->transform()->Follow(&onParent);
    child->transform()->Follow(&onChild);
    other->transform()->Follow(&onOther);
    // Discards whatever the setup queued, so the first case sees only its own change.
    Changed();

    // The cases run in order on the same objects and build on each other: the child hears the new
    // parent move only because the case before re-parented it. Changing a parent's pose also
    // reaches followers of its children, after its own.
    struct Case {
        const char* what;
        std::function<void()> change;
        Followers hear;
    } cases[] = {
        {"parent moved, turned and moved again: both once, in that order",
         [&] {
             parent->transform()->SetPosition({1, 2, 0});
             parent->transform()->SetRotation(30);
             parent->transform()->SetPosition({3, 2, 0});
         },
         {&onParent, &onChild}},
        {"child scaled",
         [&] {
             child->transform()->SetLocalScale({-1, 1, 1});
         },
         {&onChild}},
        {"child re-parented", [&] { child->transform()->SetParent(other->transform()); }, {&onChild}},
        {"new parent moved",
         [&] {
             other->transform()->SetLocalPosition({0, 1, 0});
         },
         {&onOther, &onChild}},
        {"layer set to the one it has", [&] { child->SetLayer(child->layer()); }, {}},
        {"layer changed", [&] { child->SetLayer(child->layer() + 1); }, {&onChild}},
    };
    for (const auto& c : cases) {
        c.change();
        EXPECT_EQ(Changed(), c.hear) << c.what;
        // Taking the list empties it, so a second call finds nothing.
        EXPECT_TRUE(Changed().empty()) << c.what << ": taken";
    }
}

TEST_F(TransformTest, AFollowerThatStopsOrOutlivesItsTransformIsNotHandedOut) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    TransformFollower& first = onParent;
    TransformFollower& second = onChild;
    TransformFollower& moved = onOther;
    a->transform()->Follow(&first);
    a->transform()->Follow(&second);
    a->transform()->Follow(&moved);
    Changed();

    a->transform()->SetPosition({1, 0, 0});
    Transform::Unfollow(&first);     // queued, then stopped
    // Moving to another transform also withdraws the change still queued from the old one, leaving
    // only second.
    b->transform()->Follow(&moved);  // follows one transform at a time
    EXPECT_EQ(Changed(), Followers{&second}) << "nulled out, not dangling";
    a->transform()->SetPosition({2, 0, 0});
    EXPECT_EQ(Changed(), Followers{&second});
    b->transform()->SetPosition({2, 0, 0});
    EXPECT_EQ(Changed(), Followers{&moved});

    // The transform goes first: its followers forget it, and stopping is safe.
    b->transform()->SetPosition({3, 0, 0});
    GameObject::Destroy(b);
    Frames(1);
    EXPECT_EQ(moved.followed, nullptr);
    Transform::Unfollow(&moved);
    EXPECT_TRUE(Changed().empty());
}
