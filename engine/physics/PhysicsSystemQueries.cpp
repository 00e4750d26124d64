/*
 * Answers ray, line and overlap queries against the Box2D world. Each public query rejects
 * non-finite input, calls FlushDirty before it reads the world, and filters fixtures by layer and
 * trigger setting through Accepts. CastFirst, CastAll and the overlaps search the broad phase,
 * while CastAny tries a short list of colliders directly when few are on the asked layers.
 * CastAny's layer index and CastAll's hit buffer live in the shared state and are reused between
 * calls.
 */
#include "engine/physics/PhysicsSystem.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsInternal.h"

// PhysicsSystem: raycasts, line casts and overlaps (Physics2D forwards here).

namespace engine {

using namespace physics_internal;

namespace {

// Rays longer than this have their hits cast again by Refine, since a fraction of a very long ray
// is too coarse in float to place the point well.
constexpr float kRefineRayLength = 1000.0f;

bool Accepts(b2Fixture* f, uint32_t mask, bool triggers) {
    Collider2D* c = ColliderOf(f);
    if (!c || !c->gameObject()) return false;
    if (f->IsSensor() && !triggers) return false;
    int layer = c->gameObject()->layer();
    // The range test comes first because shifting by a negative amount or by 32 is undefined. A
    // mask of binary 1010 accepts layers 1 and 3.
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u);
}

// b2World::RayCast, except that a fixture the query does not look for (its
// layer outside the mask, or a trigger) is passed over before its shape is
// tested: in a crowd most proxies along a line are units of other layers.
// `report` answers as b2RayCastCallback::ReportFixture does.
template <class Report>
void RayCastAccepted(const b2World* world, b2Vec2 p1, b2Vec2 p2, uint32_t mask, bool triggers, Report&& report) {
    // Box2D's tree calls RayCastCallback for each proxy the ray may meet and takes the returned
    // value as the new maximum fraction: 0 ends the cast, a smaller value shortens the ray, and
    // input.maxFraction leaves it as it was.
    struct Wrapper {
        const b2BroadPhase* broadPhase;
        uint32_t mask;
        bool triggers;
        Report* report;
        float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
            auto* proxy = static_cast<b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
            b2Fixture* f = proxy->fixture;
            // The same as a miss: the ray goes on, as far as before.
            if (!Accepts(f, mask, triggers)) return input.maxFraction;
            b2RayCastOutput out;
            if (!f->RayCast(&out, input, proxy->childIndex)) return input.maxFraction;
            const float fraction = out.fraction;
            const b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
            return (*report)(f, point, out.normal, fraction);
        }
    };
    b2RayCastInput in;
    in.p1 = p1;
    in.p2 = p2;
    in.maxFraction = 1.0f;
    Wrapper w{&world->GetContactManager().m_broadPhase, mask, triggers, &report};
    w.broadPhase->RayCast(&w, in);
}

// Colliders whose shapes contain a point.
template <class Fn>
void ForEachContaining(const b2World* world, b2Vec2 p, uint32_t mask, bool triggers, Fn&& fn) {
    struct Query final : b2QueryCallback {
        b2Vec2 p;
        uint32_t mask;
        bool triggers;
        Fn* fn;
        bool ReportFixture(b2Fixture* f) override {
            // Returning true continues the query. Passing the box query only makes a fixture a
            // candidate; TestPoint decides on its real shape.
            if (!Accepts(f, mask, triggers) || !f->TestPoint(p)) return true;
            return (*fn)(f);
        }
    } q;
    q.p = p;
    q.mask = mask;
    q.triggers = triggers;
    q.fn = &fn;
    b2AABB box;
    // The broad phase searches by box, so the point is given a tiny one around it.
    box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
    world->QueryAABB(&q, box);
}

// A long ray's hit, cast again over a short ray so its point is exact.
void Refine(b2Fixture* f, b2Vec2 start, b2Vec2 dir, float& distance, b2Vec2& point, b2Vec2& normal) {
    // Casts from the same start to one unit past the known hit, so the fraction covers a far
    // shorter ray. A hit at 250 on a ray of 5000 is recast over 251, and a fraction near 0.996
    // times 251 gives the distance. dir must be of unit length. If the recast misses, the caller's
    // values stay untouched.
    b2RayCastInput in;
    in.p1 = start;
    in.p2 = start + (distance + 1.0f) * dir;
    in.maxFraction = 1;
    b2RayCastOutput out;
    if (f->RayCast(&out, in, 0)) {
        distance = out.fraction * (distance + 1.0f);
        point = start + distance * dir;
        normal = out.normal;
    }
}

// Whether the segment may cross the box (never false when it does): its
// bounds overlap the box and the box straddles the segment's line. Both
// widened a little, so a ray grazing an edge still reaches the shape test.
bool SegmentMayCross(b2Vec2 p1, b2Vec2 p2, b2AABB box) {
    constexpr float kSlack = 0.01f;
    box.lowerBound -= b2Vec2(kSlack, kSlack);
    box.upperBound += b2Vec2(kSlack, kSlack);
    if (std::max(p1.x, p2.x) < box.lowerBound.x || std::min(p1.x, p2.x) > box.upperBound.x ||
        std::max(p1.y, p2.y) < box.lowerBound.y || std::min(p1.y, p2.y) > box.upperBound.y)
        return false;
    const b2Vec2 d = p2 - p1;
    // A perpendicular to the segment, not normalised; both sides of the test below carry the same
    // scale, so no square root is needed.
    const b2Vec2 n(-d.y, d.x);
    const b2Vec2 c = box.GetCenter(), h = box.GetExtents();
    // Compares the centre's offset from the line with the box's reach along n. For (0,0) to
    // (10,10) and a box at (8,2) with half size 1, the offset is 60 and the reach about 20, so it
    // is rejected although the bounds overlap. When p1 equals p2, n is zero and this passes,
    // leaving the bounds test to decide.
    return std::fabs(b2Dot(n, p1 - c)) <=
           std::fabs(n.x) * h.x + std::fabs(n.y) * h.y + kSlack * (std::fabs(n.x) + std::fabs(n.y));
}

// Above this many colliders on the asked layers the broad phase's tree beats
// trying them one by one.
constexpr size_t kMaxIndexedColliders = 64;

// length is that of the whole cast; a zero-length cast gets fraction 0 instead of a division by
// zero.
RaycastHit2D MakeHit(Collider2D* c, b2Vec2 point, b2Vec2 normal, float distance, float length) {
    RaycastHit2D h;
    h.collider = Ref<Collider2D>(c);
    h.point = FromB2(point);
    h.normal = FromB2(normal);
    h.distance = distance;
    h.fraction = length > 0 ? distance / length : 0;
    return h;
}

}  // namespace

RaycastHit2D PhysicsSystem::CastFirst(Vector2 start, Vector2 end, uint32_t mask) {
    auto& s = *s_;
    RaycastHit2D none;
    if (!s.world || !Finite(start) || !Finite(end)) return none;
    FlushDirty();
    bool triggers = Physics2D::queriesHitTriggers();
    b2Vec2 p1 = ToB2(start), p2 = ToB2(end);
    b2Vec2 d = p2 - p1;
    float length = d.Length();
    b2Vec2 dir = length > 0 ? (1.0f / length) * d : b2Vec2(0, 0);
    // Box2D's ray test does not report a shape the ray starts inside, so containment is asked
    // separately and wins over hits further on. Such a hit lies at the start with distance 0 and a
    // normal facing back along the ray.
    if (Physics2D::queriesStartInColliders()) {
        Collider2D* inside = nullptr;
        ForEachContaining(s.world.get(), p1, mask, triggers, [&](b2Fixture* f) {
            inside = ColliderOf(f);
            return false;
        });
        if (inside) return MakeHit(inside, p1, -dir, 0, length);
    }
    // Without a direction only the containment test above could have found something.
    if (length <= 0) return none;
    struct {
        b2Fixture* fixture = nullptr;
        b2Vec2 point, normal;
        float fraction = 1;
    } cb;
    RayCastAccepted(s.world.get(), p1, p2, mask, triggers, [&cb](b2Fixture* f, b2Vec2 p, b2Vec2 n, float fr) {
        cb.fixture = f;
        cb.point = p;
        cb.normal = n;
        cb.fraction = fr;
        // Returning the hit's fraction cuts the ray there, so later reports can only be as near or
        // nearer, and the last one stored is the nearest.
        return fr;
    });
    if (!cb.fixture) return none;
    float distance = cb.fraction * length;
    // Refine may change distance, so MakeHit works out the fraction from the refined value.
    if (length > kRefineRayLength) Refine(cb.fixture, p1, dir, distance, cb.point, cb.normal);
    return MakeHit(ColliderOf(cb.fixture), cb.point, cb.normal, distance, length);
}

// Answers only whether something is hit, so it can stop at the first success in any order. The
// layer index gives the number of candidates, and that number chooses between the broad phase and
// the direct loop below.
bool PhysicsSystem::CastAny(Vector2 start, Vector2 end, uint32_t mask) {
    auto& s = *s_;
    if (!s.world || !Finite(start) || !Finite(end)) return false;
    FlushDirty();
    const bool triggers = Physics2D::queriesHitTriggers();
    const bool fromInside = Physics2D::queriesStartInColliders();
    const b2Vec2 p1 = ToB2(start), p2 = ToB2(end);
    const bool ray = (p2 - p1).Length() > 0;

    auto& index = s.layerIndex;
    // The index is rebuilt when the collider set's version, the global layer change count or the
    // number of colliders differs from what it was built with.
    if (index.colliderSet != s.colliderSetVersion || index.layerChanges != GameObject::layerChanges() ||
        index.colliders != s.colliders.size()) {
        // Sorted by layer by counting: the list grows only when the world's
        // own collider list has, not in the frames a crowd fills in.
        auto layerOf = [](const Collider2D* c) { return c->gameObject() ? c->gameObject()->layer() : -1; };
        // A counting sort. Counts go one slot above their layer, so that the running sum turns
        // slot l into the start of layer l: two colliders on layer 0 and three on layer 2 give 0,
        // 2, 2, 5.
        std::array<uint32_t, 33> next{};
        for (Collider2D* c : s.colliders)
            if (const int layer = layerOf(c); layer >= 0 && layer < 32) ++next[static_cast<size_t>(layer) + 1];
        for (size_t l = 1; l < next.size(); ++l) next[l] += next[l - 1];
        // Saved before the fill below, which advances next as it places colliders. Layer l then
        // occupies start[l] up to, but not including, start[l + 1].
        index.start = next;
        if (index.order.capacity() < s.colliders.capacity()) index.order.reserve(s.colliders.capacity());
        // The last slot holds the total of colliders on layers 0 to 31; those without an object or
        // with another layer are left out.
        index.order.resize(next[32]);
        for (Collider2D* c : s.colliders)
            if (const int layer = layerOf(c); layer >= 0 && layer < 32)
                index.order[next[static_cast<size_t>(layer)]++] = c;
        index.colliderSet = s.colliderSetVersion;
        index.layerChanges = GameObject::layerChanges();
        index.colliders = s.colliders.size();
    }
    size_t candidates = 0;
    // m & (m - 1) clears the lowest set bit, so the loop visits just the asked layers: binary 1010
    // gives layer 1, then layer 3.
    for (uint32_t m = mask; m; m &= m - 1) {
        const auto l = static_cast<size_t>(std::countr_zero(m));
        candidates += index.start[l + 1] - index.start[l];
    }

    if (candidates > kMaxIndexedColliders) {
        bool hit = false;
        if (ray)
            RayCastAccepted(s.world.get(), p1, p2, mask, triggers, [&hit](b2Fixture*, b2Vec2, b2Vec2, float) {
                hit = true;
                return 0.0f;  // stops the cast
            });
        if (!hit && fromInside)
            ForEachContaining(s.world.get(), p1, mask, triggers, [&hit](b2Fixture*) {
                hit = true;
                return false;
            });
        return hit;
    }

    // The same shape tests the broad phase would lead to, on these few.
    b2RayCastInput in;
    in.p1 = p1;
    in.p2 = p2;
    in.maxFraction = 1.0f;
    for (uint32_t m = mask; m; m &= m - 1) {
        const auto l = static_cast<size_t>(std::countr_zero(m));
        for (uint32_t i = index.start[l]; i < index.start[l + 1]; ++i) {
            Collider2D* c = index.order[i];
            for (b2Fixture* f : c->fixtures_) {
                // A disabled body's fixtures are not in the broad phase.
                if (!f->GetBody()->IsEnabled() || !Accepts(f, mask, triggers)) continue;
                const b2Shape* shape = f->GetShape();
                const b2Transform& xf = f->GetBody()->GetTransform();
                for (int32 child = 0; child < shape->GetChildCount(); ++child) {
                    b2AABB box;
                    shape->ComputeAABB(&box, xf, child);
                    // The cheap box test spares most misses the shape's own ray test. A
                    // zero-length cast skips both.
                    if (ray && SegmentMayCross(p1, p2, box)) {
                        b2RayCastOutput out;
                        if (f->RayCast(&out, in, child)) return true;
                    }
                    // With both ends at p1, SegmentMayCross is simply a widened box test before
                    // the exact TestPoint.
                    if (fromInside && SegmentMayCross(p1, p1, box) && f->TestPoint(p1)) return true;
                }
            }
        }
    }
    return false;
}

// Collects hits, sorts them by fraction and keeps one per collider. out receives the nearest ones
// that fit; all, when given, receives every one of them.
int PhysicsSystem::CastAll(Vector2 start, Vector2 end, uint32_t mask, std::span<RaycastHit2D> out,
                           std::vector<RaycastHit2D>* all) {
    auto& s = *s_;
    if (!s.world || !Finite(start) || !Finite(end)) return 0;
    FlushDirty();
    bool triggers = Physics2D::queriesHitTriggers();
    b2Vec2 p1 = ToB2(start), p2 = ToB2(end);
    b2Vec2 d = p2 - p1;
    float length = d.Length();
    b2Vec2 dir = length > 0 ? (1.0f / length) * d : b2Vec2(0, 0);
    // A buffer kept between calls to reuse its memory, so it must be cleared first.
    auto& raw = s.rawHits;
    raw.clear();
    if (Physics2D::queriesStartInColliders()) {
        ForEachContaining(s.world.get(), p1, mask, triggers, [&](b2Fixture* f) {
            raw.push_back({ColliderOf(f), p1, -dir, 0});
            return true;
        });
    }
    if (length > 0) {
        RayCastAccepted(s.world.get(), p1, p2, mask, triggers, [&](b2Fixture* f, b2Vec2 p, b2Vec2 n, float fr) {
            b2Vec2 point = p, normal = n;
            float distance = fr * length;
            if (length > kRefineRayLength) Refine(f, p1, dir, distance, point, normal);
            raw.push_back({ColliderOf(f), point, normal, length > 0 ? distance / length : 0});
            // Unlike CastFirst, keeps the ray at full length so that fixtures behind this one are
            // reported too.
            return 1.0f;
        });
    }
    // Stable, so hits with equal fractions keep their order and colliders containing the start,
    // added first with fraction 0, stay in front.
    std::stable_sort(raw.begin(), raw.end(),
                     [](const State::RawHit& x, const State::RawHit& y) { return x.fraction < y.fraction; });
    // One hit per collider: its nearest.
    size_t unique = 0;
    // Since the list is sorted, a collider's first entry is its nearest. A at 0.2, B at 0.3 and A
    // at 0.5 become A at 0.2 and B at 0.3, packed in place.
    for (size_t i = 0; i < raw.size(); ++i) {
        bool seen = false;
        for (size_t j = 0; j < unique && !seen; ++j) seen = raw[j].c == raw[i].c;
        if (!seen) raw[unique++] = raw[i];
    }
    raw.resize(unique);
    int written = 0;
    for (const auto& h : raw) {
        if (written < static_cast<int>(out.size()))
            out[written++] = MakeHit(h.c, h.point, h.normal, h.fraction * length, length);
        else if (!all)
            break;
        if (all) all->push_back(MakeHit(h.c, h.point, h.normal, h.fraction * length, length));
    }
    // all is appended to and not cleared here, so the returned size includes entries it already
    // held.
    return all ? static_cast<int>(all->size()) : written;
}

namespace {

int OverlapShape(const b2World* world, const b2Shape& shape, const b2Transform& xf, uint32_t mask,
                 std::span<Collider2D*> out) {
    // Needed because the callback writes a collider before it checks for room.
    if (out.empty()) return 0;
    struct Query final : b2QueryCallback {
        const b2Shape* shape;
        b2Transform xf;
        uint32_t mask;
        bool triggers;
        std::span<Collider2D*> out;
        int count = 0;
        bool ReportFixture(b2Fixture* f) override {
            if (!Accepts(f, mask, triggers)) return true;
            Collider2D* c = ColliderOf(f);
            // A collider with several fixtures is listed once; looking here first also saves the
            // costlier overlap test.
            for (int i = 0; i < count; ++i)
                if (out[i] == c) return true;
            if (!b2TestOverlap(shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) return true;
            out[count++] = c;
            // Returning false ends the query once out is full. Results come in broad phase order,
            // so a full span does not mean the nearest colliders.
            return count < static_cast<int>(out.size());
        }
    } q;
    q.shape = &shape;
    q.xf = xf;
    q.mask = mask;
    q.triggers = Physics2D::queriesHitTriggers();
    q.out = out;
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    world->QueryAABB(&q, box);
    return q.count;
}

}  // namespace

// A radius of 0 is allowed; a negative or non-finite one finds nothing.
int PhysicsSystem::OverlapCircle(Vector2 center, float radius, uint32_t mask, std::span<Collider2D*> out) {
    if (!s_->world || !Finite(center) || !std::isfinite(radius) || radius < 0) return 0;
    FlushDirty();
    b2CircleShape shape;
    // The circle sits at its local origin, and the transform carries the centre.
    shape.m_p.SetZero();
    shape.m_radius = radius;
    b2Transform xf(ToB2(center), b2Rot(0));
    return OverlapShape(s_->world.get(), shape, xf, mask, out);
}

int PhysicsSystem::OverlapBox(Vector2 center, Vector2 size, float angleDegrees, uint32_t mask,
                              std::span<Collider2D*> out) {
    if (!s_->world || !Finite(center) || !Finite(size) || !std::isfinite(angleDegrees) || size.x < 0 || size.y < 0)
        return 0;
    FlushDirty();
    b2PolygonShape shape;
    // SetAsBox takes half sizes. The minimum keeps a flat box a polygon with some area: a size of
    // 2 by 0 becomes half sizes 1 and 0.0001.
    shape.SetAsBox(std::max(size.x * 0.5f, 1e-4f), std::max(size.y * 0.5f, 1e-4f));
    b2Transform xf(ToB2(center), b2Rot(angleDegrees * Mathf::Deg2Rad));
    return OverlapShape(s_->world.get(), shape, xf, mask, out);
}

int PhysicsSystem::OverlapPoint(Vector2 point, uint32_t mask, std::span<Collider2D*> out) {
    // An empty span must be refused here, as the callback stores before it compares count with the
    // size.
    if (!s_->world || !Finite(point) || out.empty()) return 0;
    FlushDirty();
    int count = 0;
    ForEachContaining(s_->world.get(), ToB2(point), mask, Physics2D::queriesHitTriggers(), [&](b2Fixture* f) {
        Collider2D* c = ColliderOf(f);
        for (int i = 0; i < count; ++i)
            if (out[i] == c) return true;
        out[count++] = c;
        return count < static_cast<int>(out.size());
    });
    return count;
}

}  // namespace engine
