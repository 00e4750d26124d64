// Queries: casts with masks and buffers, overlaps, triggers, casts that start
// inside, every collider kind, and inputs that must not crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "support/PhysicsFixture.h"

using namespace engine;

namespace {
class PhysicsQueryTest : public PhysicsFixture {};

// Turns hits into collider names in the same order, so one comparison checks both content and
// sorting. A hit without a collider becomes "-", which shows up as a mismatch instead of a null
// dereference.
std::vector<std::string> Names(std::span<const RaycastHit2D> hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.collider ? h.collider->name() : "-");
    return out;
}
}  // namespace

TEST_F(PhysicsQueryTest, LinecastWithAMaskSkipsOtherLayersAndReturnsTheNearestHit) {
    // The boxes are one unit wide and centred on x = 2, 4 and 6, so a cast from the left meets
    // faces at 1.5, 3.5 and 5.5. Near stands in front on another layer, so a query that ignored
    // the mask would return it.
    Box("Near", {2, 0}, {1, 1}, false, RigidbodyType2D::Static, "Obstacle");
    Box("Mid", {4, 0}, {1, 1}, false, RigidbodyType2D::Static, "Ground");
    Box("Far", {6, 0}, {1, 1}, false, RigidbodyType2D::Static, "Ground");
    uint32_t ground = Layers::GetMask({"Ground"});

    RaycastHit2D hit = Physics2D::Linecast({0, 0}, {10, 0}, ground);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->name(), "Mid");
    // Mid spans x = 3.5 to 4.5. A cast from 0 to 10 enters at 3.5, the normal points back at the
    // caster, and the fraction is 3.5 / 10 = 0.35.
    EXPECT_NEAR(hit.point.x, 3.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
    EXPECT_NEAR(hit.fraction, 0.35f, 1e-4f);
    EXPECT_EQ(hit.transform(), hit.collider->transform());
    EXPECT_EQ(Physics2D::Linecast({0, 0}, {10, 0}).collider->name(), "Near") << "default mask";
    EXPECT_EQ(Physics2D::Linecast({10, 0}, {0, 0}, ground).collider->name(), "Far") << "from the other end";
    // This cast ends at x = 3, half a unit before Mid's face, and the Near box it does cross is
    // not in the mask.
    EXPECT_FALSE(Physics2D::Linecast({0, 0}, {3, 0}, ground)) << "stops short of it";
    EXPECT_FALSE(Physics2D::Linecast({0, 0}, {10, 0}, Layers::GetMask({"Water"})));

    // All hits, nearest first; a buffer keeps the nearest.
    EXPECT_EQ(Names(Physics2D::LinecastAll({0, 0}, {10, 0})), (std::vector<std::string>{"Near", "Mid", "Far"}));
    EXPECT_EQ(Names(Physics2D::LinecastAll({10, 0}, {0, 0}, ground)), (std::vector<std::string>{"Far", "Mid"}));
    // There is one slot fewer than there are colliders. The result must be the two nearest, not
    // the first two that the search happens to meet.
    std::array<RaycastHit2D, 2> two;
    ASSERT_EQ(Physics2D::LinecastNonAlloc({0, 0}, {10, 0}, two), 2);
    EXPECT_EQ(Names(two), (std::vector<std::string>{"Near", "Mid"}));
    std::array<RaycastHit2D, 3> three;
    ASSERT_EQ(Physics2D::LinecastNonAlloc({0, 0}, {10, 0}, three, ground), 2);
    // The return value is the number of valid entries. The third slot was not filled by this call,
    // so it is cut off before comparing.
    EXPECT_EQ(Names(std::span(three).first(2)), (std::vector<std::string>{"Mid", "Far"}));

    // Ray forms: direction of any length, a distance.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {5, 0}, 10, ground).collider->name(), "Mid");
    // The ray ends at x = 3 and Mid starts at 3.5. The distance is measured in world units,
    // separately from the direction.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 3, ground));
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}).size(), 3u);
    // The mask comes after the distance in the parameter list, so an unlimited ray with a mask has
    // to spell out kInfinity.
    EXPECT_EQ(Physics2D::RaycastNonAlloc({0, 0}, {1, 0}, two, Physics2D::kInfinity, ground), 2);
}

TEST_F(PhysicsQueryTest, NonAllocOverlapWithABufferOfTwoReportsTwoOfThree) {
    // A, B and C have their centres about 0.71 from (0.5, 0.5), well within the query radius of 1
    // plus their own 0.5. Other sits right at the query centre but on another layer, and Away is
    // out of reach. That makes three matches with the mask and four without it.
    Circle("A", {0, 0}, 0.5f, "Body Enemy");
    Circle("B", {1, 0}, 0.5f, "Body Enemy");
    Circle("C", {0, 1}, 0.5f, "Body Enemy");
    Circle("Other", {0.5f, 0.5f}, 0.5f, "Ground");
    Circle("Away", {9, 9}, 0.5f, "Body Enemy");
    uint32_t victims = Layers::GetMask({"Body Enemy"});

    // The query gets a span over the first two slots only. The third stays null as a marker that
    // would reveal a write past the end.
    Collider2D* buffer[3] = {nullptr, nullptr, nullptr};
    int n = Physics2D::OverlapCircleNonAlloc({0.5f, 0.5f}, 1.0f, std::span(buffer, 2), victims);
    ASSERT_EQ(n, 2);
    EXPECT_NE(buffer[0], buffer[1]);
    // Overlaps have no nearest-first rule to check here, so any two different members of the trio
    // are accepted.
    for (int i = 0; i < 2; ++i) {
        std::string name = buffer[i]->name();
        EXPECT_TRUE(name == "A" || name == "B" || name == "C") << name;
    }
    EXPECT_EQ(buffer[2], nullptr) << "nothing written past the buffer";
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0.5f, 0.5f}, 1.0f, buffer, victims), 3);
    // Four colliders match on all layers but three fit. The count returned is what was written,
    // not what was found.
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0.5f, 0.5f}, 1.0f, buffer, Physics2D::kAllLayers), 3)
        << "still a buffer of 3";
    Collider2D* many[10];
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0.5f, 0.5f}, 1.0f, many, Physics2D::kAllLayers), 4);

    // Boxes turn by their angle; the single forms return one or none.
    EXPECT_EQ(Physics2D::OverlapBoxNonAlloc({0.5f, 0.5f}, {2, 2}, 0, std::span(buffer, 2), victims), 2);
    // The flat box covers y = -3.1 to -2.9, while the lowest circle reaches down only to -0.5.
    EXPECT_EQ(Physics2D::OverlapBoxNonAlloc({5, -3}, {8, 0.2f}, 0, many, victims), 0);
    // Turned by 45 degrees, the long box follows the line y = x from about -0.66 to 10.66 and so
    // covers A and Away. B and C lie about 0.71 from that line, beyond their radius 0.5 plus the
    // half thickness 0.1. Without the turn it would be a strip at y = 5 that touches none of them.
    EXPECT_EQ(Physics2D::OverlapBoxNonAlloc({5, 5}, {16, 0.2f}, 45, many, victims), 2) << "A and Away on the diagonal";
    EXPECT_EQ(Physics2D::OverlapCircle({9, 9}, 0.1f, victims)->name(), "Away");
    EXPECT_EQ(Physics2D::OverlapCircle({5, 5}, 0.1f), nullptr);
    EXPECT_EQ(Physics2D::OverlapBox({1.2f, 0}, {0.2f, 0.2f}, 0)->name(), "B");
    // C is centred at y = 1 with radius 0.5, so its top is at 1.5: a point at 1.4 is inside and
    // one at 1.6 is outside.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 1.4f}, victims)->name(), "C");
    EXPECT_EQ(Physics2D::OverlapPoint({0, 1.6f}, victims), nullptr);
}

TEST_F(PhysicsQueryTest, QueriesSkipTriggersUnlessTheSettingSaysSo) {
    auto* sensor = Circle("Sensor", {2, 0}, 1.0f);
    // The sensor covers x = 1 to 3, in front of Body's face at 4.5. The same linecast therefore
    // gives a different name depending on whether triggers count.
    sensor->GetComponent<CircleCollider2D>()->SetIsTrigger(true);
    Box("Body", {5, 0}, {1, 1});
    ASSERT_FALSE(Physics2D::queriesHitTriggers()) << "the shipped default";
    EXPECT_EQ(Physics2D::Linecast({0, 0}, {10, 0}).collider->name(), "Body");
    EXPECT_EQ(Physics2D::OverlapCircle({2, 0}, 0.5f), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), nullptr);

    // No collider changes between the two halves of the test. The setting alone must alter the
    // answers, at once and for casts and overlaps alike.
    Physics2D::SetQueriesHitTriggers(true);
    EXPECT_EQ(Physics2D::Linecast({0, 0}, {10, 0}).collider->name(), "Sensor");
    EXPECT_EQ(Physics2D::OverlapCircle({2, 0}, 0.5f)->name(), "Sensor");
    EXPECT_EQ(Physics2D::LinecastAll({0, 0}, {10, 0}).size(), 2u);
}

TEST_F(PhysicsQueryTest, ACastStartingInsideAColliderHitsItAtDistanceZero) {
    // Wall reaches from -1 to 1 on both axes, so the cast begins at its centre. No surface is
    // crossed on the way in, and the result is defined by convention: distance 0, the start as the
    // hit point, and a normal against the cast direction.
    Box("Wall", {0, 0}, {2, 2});
    Box("Beyond", {5, 0}, {1, 1});
    RaycastHit2D hit = Physics2D::Linecast({0, 0}, {10, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->name(), "Wall");
    EXPECT_EQ(hit.distance, 0);
    EXPECT_EQ(hit.point, Vector2(0, 0));
    EXPECT_NEAR(hit.normal.x, -1, 1e-5f);
    EXPECT_EQ(Names(Physics2D::LinecastAll({0, 0}, {10, 0})), (std::vector<std::string>{"Wall", "Beyond"}))
        << "the wall once, not again where the cast leaves it";
    // From and to are equal, so there is no direction to work with. The cast still has to answer
    // like a point test, and (0.5, 0) is inside Wall.
    EXPECT_EQ(Physics2D::Linecast({0.5f, 0}, {0.5f, 0}).collider->name(), "Wall") << "a cast of length zero";

    Physics2D::SetQueriesStartInColliders(false);
    // With the setting off, Wall is passed over altogether, including its far face at x = 1 where
    // the cast leaves it. The zero-length cast below has then nothing left to hit.
    EXPECT_EQ(Physics2D::Linecast({0, 0}, {10, 0}).collider->name(), "Beyond");
    EXPECT_FALSE(Physics2D::Linecast({0.5f, 0}, {0.5f, 0}));
}

TEST_F(PhysicsQueryTest, EveryColliderKindIsSeenWhereItsShapeIs) {
    // Turned box, scaled circle, concave polygon, edge chain, offset and mirror.
    auto* box = Box("Box", {0, 0}, {2, 0.2f});
    box->transform()->SetRotation(90);  // now 0.2 wide, 2 tall
    auto* circle = Circle("Circle", {10, 0}, 0.5f);
    circle->transform()->SetLocalScale({2, 1, 1});  // radius 1 (the larger scale)
    auto* ell = Object("Ell", {20, 0});             // an L: its notch at (+x, +y) is empty
    // The outline is concave. The foot reaches x = 22 up to y = 1 and the upright ends at x = 21
    // above that, in world coordinates.
    ell->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    auto* edge = Object("Edge", {30, 0});
    // The open chain forms a peak at (30, 1) with its feet at (29, -1) and (31, -1). Nothing joins
    // the feet.
    edge->AddComponent<EdgeCollider2D>()->SetPoints({{-1, -1}, {0, 1}, {1, -1}});
    auto* mirrored = Box("Mirrored", {40, 0}, {1, 1});
    mirrored->GetComponent<BoxCollider2D>()->SetOffset({1, 0});
    // The mirrored offset puts the centre at x = 39, so the box spans 38.5 to 39.5. Unmirrored it
    // would span 40.5 to 41.5, and the last case in the table, which stops at 40.6, would hit it.
    mirrored->transform()->SetLocalScale({-1, 1, 1});  // the offset points left

    // The cases pair hits with near misses around an outline. The turned box is hit at y = 0.9 and
    // missed at 1.1, as its top is at 1. From the right, the Ell is met at 22 through its foot and
    // at 21 through the notch. The Edge is crossed once from above and once from below, so it must
    // be solid from both sides.
    struct Case {
        Vector2 from, to;
        const char* hits;  // "" = nothing
        float x;           // hit point x
    } cases[] = {
        {{-5, 0.9f}, {5, 0.9f}, "Box", -0.1f},
        {{-5, 1.1f}, {5, 1.1f}, "", 0},
        {{5, 0}, {15, 0}, "Circle", 9},
        {{10, 1.1f}, {10, 5}, "", 0},
        {{25, 0.5f}, {15, 0.5f}, "Ell", 22},
        {{25, 1.5f}, {15, 1.5f}, "Ell", 21},
        {{21.5f, 5}, {21.5f, 1.1f}, "", 0},
        {{29.5f, 5}, {29.5f, -5}, "Edge", 29.5f},
        {{30.5f, -5}, {30.5f, 5}, "Edge", 30.5f},
        {{45, 0}, {38, 0}, "Mirrored", 39.5f},
        {{45, 0}, {40.6f, 0}, "", 0},
    };
    for (const auto& c : cases) {
        RaycastHit2D hit = Physics2D::Linecast(c.from, c.to);
        // A miss becomes an empty name, so one comparison covers a wrong collider, an unexpected
        // hit and an unexpected miss. The x column counts only for hits.
        std::string got = hit ? hit.collider->name() : "";
        EXPECT_EQ(got, c.hits) << "from (" << c.from.x << "," << c.from.y << ")";
        if (hit) {
            EXPECT_NEAR(hit.point.x, c.x, 0.02f) << c.hits;
        }
    }
    // World points minus the object's position give (0.5, 1.5), in the upright, and (1.5, 1.5), in
    // the notch. A convex hull around the outline would wrongly include part of the notch.
    EXPECT_EQ(Physics2D::OverlapPoint({20.5f, 1.5f})->name(), "Ell");
    EXPECT_EQ(Physics2D::OverlapPoint({21.5f, 1.5f}), nullptr) << "the notch";
    EXPECT_EQ(Physics2D::OverlapPoint({30, 0}), nullptr) << "an edge has no inside";
    EXPECT_TRUE(ell->GetComponent<PolygonCollider2D>()->OverlapPoint({20.5f, 0.5f}));
}

TEST_F(PhysicsQueryTest, AColliderOfManyShapesIsReportedOnce) {
    auto* u = Object("U", {0, 0});  // a U: two arms and a floor
    // A concave outline has to be split into convex pieces for Box2D. These queries check that the
    // pieces do not leak out as separate results.
    u->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
    Collider2D* many[10];
    // The circle reaches the floor and both arms, so several pieces match while the answer must
    // stay at one collider.
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({1.5f, 1}, 2, many, Physics2D::kAllLayers), 1);
    // At y = 2 the line crosses the left arm at x = 0 to 1 and the right arm at 2 to 3. The hit
    // that is kept must be the entry at x = 0.
    auto hits = Physics2D::LinecastAll({-1, 2}, {4, 2});
    ASSERT_EQ(hits.size(), 1u) << "both arms, one collider";
    EXPECT_NEAR(hits[0].point.x, 0, 1e-4f) << "its nearest hit";
    std::vector<std::vector<Vector2>> pieces;
    PolygonCollider2D::Decompose({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, pieces);
    float area = 0;
    for (const auto& p : pieces) {
        ASSERT_GE(p.size(), 3u);
        ASSERT_LE(p.size(), 8u);
        for (size_t i = 0; i < p.size(); ++i) {
            const Vector2 &a = p[i], &b = p[(i + 1) % p.size()];
            // This is the shoelace sum. It is signed: a counterclockwise piece adds its area and a
            // clockwise one would subtract it. The floor gives 3 x 1 and the arms 2 x (1 x 2),
            // together 7, so a gap, an overlap or a flipped piece shifts the total.
            area += (a.x * b.y - b.x * a.y) * 0.5f;
        }
    }
    EXPECT_NEAR(area, 7, 1e-4f) << "the pieces cover the U exactly";
    pieces.clear();
    std::vector<Vector2> round;
    // Twenty steps of 18 degrees make a full convex circle, so this outline is split because of
    // its corner count and not because of a notch.
    for (int i = 0; i < 20; ++i) round.push_back({std::cos(i * Mathf::PI / 10), std::sin(i * Mathf::PI / 10)});
    PolygonCollider2D::Decompose(round, pieces);
    EXPECT_GT(pieces.size(), 1u) << "more corners than Box2D takes";
    for (const auto& p : pieces) EXPECT_LE(p.size(), 8u);
}

TEST_F(PhysicsQueryTest, QueriesSeeNewCollidersAtOnceAndMovedOnesAfterASync) {
    auto* wall = Box("Wall", {3, 0}, {1, 1});
    EXPECT_TRUE(Physics2D::Linecast({0, 0}, {5, 0})) << "enabled this frame";
    // The first size reaches only y = 0.5. The cast at y = 2 can hit only if the new height of 5,
    // reaching 2.5, is already in force.
    wall->GetComponent<BoxCollider2D>()->SetSize({1, 5});
    EXPECT_TRUE(Physics2D::Linecast({0, 2}, {5, 2})) << "reshaped this frame";
    // Setting the transform does not move the physics shape by itself. Queries go on seeing the
    // old place until SyncTransforms carries the new one over, which is why the same cast is made
    // on both sides of that call.
    wall->transform()->SetPosition({3, 10, 0});
    EXPECT_TRUE(Physics2D::Linecast({0, 0}, {5, 0})) << "as of the last step";
    Physics2D::SyncTransforms();
    EXPECT_FALSE(Physics2D::Linecast({0, 0}, {5, 0}));
    EXPECT_TRUE(Physics2D::Linecast({0, 10}, {5, 10}));
    // Unlike a move, deactivation takes effect without a sync.
    wall->SetActive(false);
    EXPECT_FALSE(Physics2D::Linecast({0, 10}, {5, 10})) << "gone at once when disabled";
}

TEST_F(PhysicsQueryTest, LongRaysAndBadInputs) {
    Box("Far", {5000, 0}, {1, 1});
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    // Floats near 5000 are about 0.0005 apart, so the tolerance is wider here than for casts close
    // to the origin.
    EXPECT_NEAR(hit.point.x, 4999.5f, 1e-3f);
    EXPECT_NEAR(hit.distance, 4999.5f, 1e-3f);

    float nan = std::nanf("");
    Collider2D* buffer[2];
    std::array<RaycastHit2D, 2> hits;
    // NaN compares false with everything, so a simple range check lets it through. Such input must
    // end as a miss, as must a direction without length and a negative distance.
    EXPECT_FALSE(Physics2D::Linecast({nan, 0}, {1, 0}));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, -1));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {nan, 1}));
    // Far lies on this line, as the next call with room for two shows. The 0 therefore comes from
    // the empty buffer.
    EXPECT_EQ(Physics2D::LinecastNonAlloc({0, 0}, {6000, 0}, std::span<RaycastHit2D>()), 0);
    EXPECT_EQ(Physics2D::LinecastNonAlloc({0, 0}, {6000, 0}, hits), 1);
    // The centre is inside Far, so treating the radius as 0 or as its absolute value would find
    // it. A negative or NaN size has to give nothing, while exactly 0 is valid.
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({5000, 0}, -1, buffer), 0);
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({5000, 0}, nan, buffer), 0);
    EXPECT_EQ(Physics2D::OverlapBoxNonAlloc({5000, 0}, {-1, 1}, 0, buffer), 0);
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({5000, 0}, 0, buffer), 1) << "radius 0: the point";
    EXPECT_EQ(Physics2D::OverlapPoint({nan, nan}), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({5000, 0}, 1, std::span<Collider2D*>()), 0);
}

// LinecastAny answers from an index by layer when the asked layers hold few
// colliders, and from the broad phase otherwise: either way it must say what
// Linecast says, also right after the scene changes under the index.
TEST_F(PhysicsQueryTest, LinecastAnyAgreesWithLinecastAsTheSceneChanges) {
    // The floor's top is at y = -0.5, so casts starting at -0.6 begin inside it. That makes the
    // start-inside setting matter in the comparison.
    Box("Floor", {0, -1}, {40, 1}, false, RigidbodyType2D::Static, "Ground");
    auto* wall = Box("Wall", {6, 1}, {1, 3}, false, RigidbodyType2D::Static, "Obstacle");
    auto* tank = Box("Tank", {-6, 0.5f}, {2, 1}, true, RigidbodyType2D::Kinematic, "Vehicle Enemy");
    auto* sensor = Circle("Sensor", {-2, 0}, 1.5f, "Ground");
    sensor->GetComponent<CircleCollider2D>()->SetIsTrigger(true);
    std::vector<GameObject*> crowd;  // more than the index takes one by one
    for (int i = 0; i < 80; ++i)
        crowd.push_back(
            Circle("Unit" + std::to_string(i), {-10 + 0.25f * i, 0.3f + 0.1f * (i % 5)}, 0.3f, "Body Enemy"));

    // The masks range from a layer with few colliders to the crowded one, all layers together and
    // no layer at all, so both ways of answering are used.
    const uint32_t masks[] = {Layers::GetMask({"Ground"}),   Layers::GetMask({"Ground", "Obstacle", "Vehicle Enemy"}),
                              Layers::GetMask({"Obstacle"}), Layers::GetMask({"Body Enemy"}),
                              Physics2D::kAllLayers,         0};
    int checked = 0, hits = 0;
    // Linecast serves as the reference. One call runs 4 setting pairs x 6 masks x 17 x 4 starts x
    // 4 ends, which is 6528 comparisons. A failed ASSERT leaves only this lambda, so the test
    // carries on with the next scene change.
    auto compare = [&](const char* when) {
        for (bool triggers : {false, true})
            for (bool inside : {true, false}) {
                Physics2D::SetQueriesHitTriggers(triggers);
                Physics2D::SetQueriesStartInColliders(inside);
                for (uint32_t mask : masks)
                    for (float x0 = -12; x0 <= 12; x0 += 1.5f)
                        for (float y0 : {-0.6f, 0.0f, 0.6f, 2.0f}) {
                            const Vector2 from{x0, y0};
                            // The ends go right, down through the floor, left and slightly up, and
                            // back to the start itself as a cast of length zero.
                            for (Vector2 to :
                                 {Vector2{x0 + 2.5f, y0}, Vector2{x0, y0 - 3}, Vector2{x0 - 4, y0 + 1}, from}) {
                                const bool expected = static_cast<bool>(Physics2D::Linecast(from, to, mask));
                                ASSERT_EQ(Physics2D::LinecastAny(from, to, mask), expected)
                                    << when << ": (" << from.x << "," << from.y << ") to (" << to.x << "," << to.y
                                    << ") mask " << mask << " triggers " << triggers << " inside " << inside;
                                ++checked;
                                hits += expected;
                            }
                        }
            }
        Physics2D::ResetSettings();
    };
    compare("as built");
    // Unit 40 stands at x = 0. It has to appear under Ground and also disappear from Body Enemy,
    // and both masks are among those compared.
    crowd[40]->SetLayer(Layers::NameToLayer("Ground"));
    compare("a unit moved onto an asked layer");
    wall->SetLayer(Layers::NameToLayer("Body Enemy"));
    compare("the wall moved off it");
    wall->SetLayer(Layers::NameToLayer("Obstacle"));
    wall->transform()->SetPosition({-3, 1, 0});
    // Without the sync both queries would still see the wall at its old place, and the move would
    // go untested.
    Physics2D::SyncTransforms();
    compare("the wall moved");
    // The tank and its collider still exist and keep their layer. Only their place in the
    // simulation is gone, so an index by layer must not go on reporting them.
    tank->GetComponent<Rigidbody2D>()->SetSimulated(false);
    compare("the tank left the world");
    wall->SetActive(false);
    // One Obstacle wall goes and another comes with no query in between. The number on that layer
    // stays the same, so a change could not be noticed by counting alone.
    Box("NewWall", {3, 0}, {1, 1}, false, RigidbodyType2D::Static, "Obstacle");
    compare("a wall gone and one new");
    // Between 10 and 90 percent of the casts must hit. Otherwise agreement could come from a scene
    // where nearly every answer is the same.
    EXPECT_GT(hits, checked / 10);
    EXPECT_LT(hits, checked - checked / 10) << "both answers are asked for";
}
