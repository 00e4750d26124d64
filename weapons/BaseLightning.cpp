/*
 * Builds a jagged line between two points and redraws it on a timer. Update counts the timer down
 * and calls Trigger, or in manual mode clears the line instead. DrawBolt restarts the timer, has
 * GenerateLightningBolt fill segments pass by pass, and UpdateLineRenderer copies the last pass to
 * the renderer. The two share segments and startIndex, which marks where that last pass begins.
 */
#include "weapons/BaseLightning.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace {
using engine::Vector3;
Vector3 Sub(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vector3 Add(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vector3 Mul(Vector3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
float Len(Vector3 a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
Vector3 Norm(Vector3 a) {
    const float l = Len(a);
    // Too short a vector has no usable direction; zero is returned instead of dividing by almost
    // nothing.
    return l > 1e-6f ? Mul(a, 1.0f / l) : Vector3{0, 0, 0};
}
// Rodrigues: v turned about the unit axis k by `deg` degrees.
Vector3 Turn(Vector3 v, Vector3 k, float deg) {
    const float a = deg * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a);
    const Vector3 kxv{k.y * v.z - k.z * v.y, k.z * v.x - k.x * v.z, k.x * v.y - k.y * v.x};
    const float kv = k.x * v.x + k.y * v.y + k.z * v.z;
    return Add(Add(Mul(v, c), Mul(kxv, s)), Mul(k, kv * (1 - c)));
}
}  // namespace

void BaseLightning::Awake() {
    randomGenerator.seed(static_cast<uint32_t>(engine::Random::Generator()()));
    // Every pass at most doubles the list: room for the deepest bolt.
    segments.reserve(size_t{2} << kMaxGenerations);
}

void BaseLightning::Start() {
    if (!lineRenderer) {
        SetEnabled(false);
        return;
    }
    orthographic = engine::Camera::main() != nullptr;
    ClearLine();
}

void BaseLightning::Update() {
    orthographic = engine::Camera::main() != nullptr;
    if (timer <= 0) {
        // In manual mode a drawn bolt lasts until its time runs out and is then wiped; a new one
        // needs a call from outside.
        if (manualMode) {
            timer = duration;
            ClearLine();
        } else {
            Trigger();
        }
    }
    // Runs after the check, so the timer can end below zero. RestartTimer carries that over: at
    // -0.01 a period of 0.05 restarts at 0.04.
    timer -= engine::Time::deltaTime;
}

float BaseLightning::NextRandom() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(randomGenerator); }

void BaseLightning::GenerateLightningBolt(Vector3 start, Vector3 end, int generation, int, float offsetAmount) {
    // The upper limit matches the reserve in Awake: 8 passes make 1 + 2 + ... + 256 = 511
    // segments, within 512.
    if (generation < 0 || generation > kMaxGenerations) return;
    // Both ends take the smaller z, which keeps the flat bolt in one plane.
    if (orthographic) start.z = end.z = std::min(start.z, end.z);
    segments.emplace_back(start, end);
    if (generation == 0) return;
    // Zero asks for an offset in proportion to length: a bolt 10 long with chaosFactor 0.15 starts
    // at 1.5.
    if (offsetAmount <= 0) offsetAmount = Len(Sub(end, start)) * chaosFactor;
    int passStart = static_cast<int>(segments.size()) - 1;
    for (int g = 0; g < generation; ++g) {
        // Fixed before the loop appends, so the pass splits only the segments of the pass before.
        // Two passes leave 1 + 2 + 4 segments and startIndex 3.
        startIndex = static_cast<int>(segments.size());
        for (int i = passStart; i < startIndex; ++i) {
            // Copied by value because emplace_back may move the vector's storage.
            const Vector3 s = segments[i].first, e = segments[i].second;
            const Vector3 m = Add(Mul(Add(s, e), 0.5f), RandomVector(s, e, offsetAmount));
            segments.emplace_back(s, m);
            segments.emplace_back(m, e);
        }
        passStart = startIndex;
        // Halving keeps the finer kinks smaller: 1.5, 0.75, 0.375.
        offsetAmount *= 0.5f;
    }
}

Vector3 BaseLightning::RandomVector(Vector3 start, Vector3 end, float offsetAmount) {
    const Vector3 d = Norm(Sub(end, start));
    if (orthographic) {
        const Vector3 side{-d.y, d.x, d.z};
        // Maps the draw to -offsetAmount up to offsetAmount: 0.75 with an offset of 1.5 gives 0.75
        // to one side.
        return Mul(side, NextRandom() * 2 * offsetAmount - offsetAmount);
    }
    // Drawn in separate statements to fix their order, so that a given seed repeats the same bolt.
    const float r1 = NextRandom();
    const float r2 = NextRandom();
    // A random angle around the segment, at 0.1 to 1.1 times the offset from it.
    return Mul(Turn(GetPerpendicularVector(d), d, r2 * 360.0f), (r1 + 0.1f) * offsetAmount);
}

Vector3 BaseLightning::GetPerpendicularVector(Vector3 d) {
    const float ax = std::abs(d.x), ay = std::abs(d.y), az = std::abs(d.z);
    if (ax == 0 && ay == 0 && az == 0) return {1, 0, 0};
    Vector3 v;
    // Each branch solves v · d = 0 by dividing by a component that cannot be zero there. For d =
    // (1, 0, 0) v is (0, 1, 1) before it is normalized.
    if (ax >= ay && ay >= az)
        v = {-(d.y + d.z) / d.x, 1, 1};
    else if (ay >= az)
        v = {1, -(d.x + d.z) / d.y, 1};
    else
        v = {1, 1, -(d.x + d.y) / d.z};
    return Norm(v);
}

void BaseLightning::UpdateLineRenderer() {
    if (!lineRenderer) {
        segments.clear();
        return;
    }
    const int n = static_cast<int>(segments.size()) - startIndex;
    // Nothing was generated, for instance with a generation count out of range, so the old bolt is
    // removed.
    if (n <= 0) {
        ClearLine();
        return;
    }
    if (lineRenderer->positionCount() != n + 1) lineRenderer->SetPositionCount(n + 1);
    lineRenderer->SetPosition(0, segments[startIndex].first);
    // Each segment starts where the one before ended, so the ends alone complete the n + 1 points.
    for (int i = 1; i <= n; ++i) lineRenderer->SetPosition(i, segments[startIndex + i - 1].second);
    segments.clear();
}

void BaseLightning::DrawBolt() {
    if (!startPoint || !endPoint) return;
    RestartTimer();
    // With zero generations no pass sets this, and the single straight segment sits at index 0.
    startIndex = 0;
    GenerateLightningBolt(startPoint->position(), endPoint->position(), generations, 0, 0);
    UpdateLineRenderer();
}

void BaseLightning::ClearLine() {
    segments.clear();
    if (lineRenderer) lineRenderer->SetPositionCount(0);
}
