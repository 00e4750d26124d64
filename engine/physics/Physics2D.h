#pragma once
// World queries and physics settings.
//
// Queries take a layer mask (default: every layer but "Ignore Raycast") and
// see the colliders as of the last physics step, plus those enabled or
// reshaped since (call SyncTransforms() to make them see transforms moved
// since the step). Whether they see triggers is `queriesHitTriggers` (default
// false: the game's casts and blasts look for bodies, ground and walls, never
// for sensor areas). A cast that starts inside a collider hits it at distance
// 0 with the normal against the cast (`queriesStartInColliders`, default true).
// A collider is reported once per query however many shapes it has.
//
// The non-allocating forms fill the caller's buffer and return how many they
// wrote: casts keep the nearest hits, overlaps the first colliders found in
// the world's order; colliders beyond the buffer are not reported.
//
// Settings come from "Settings/physics" (gravity, queriesHitTriggers,
// queriesStartInColliders, the layer pairs that never touch) the first time
// physics is used in a run.
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Ref<Collider2D> collider;  // none: nothing was hit
    Vector2 point;
    Vector2 normal;
    float distance = 0;  // from the start of the cast
    float fraction = 0;  // of the cast's length

    explicit operator bool() const { return static_cast<bool>(collider); }
    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
};

class Physics2D {
public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Rays are cut at this length.
    static constexpr float kMaxRayDistance = 100000.0f;

    // First collider on the segment from start to end.
    static RaycastHit2D Linecast(Vector2 start, Vector2 end, uint32_t layerMask = kDefaultRaycastLayers);
    // Whether any collider is on it (a Linecast that hits), at less cost.
    static bool LinecastAny(Vector2 start, Vector2 end, uint32_t layerMask = kDefaultRaycastLayers);
    // Every collider on it, nearest first.
    static std::vector<RaycastHit2D> LinecastAll(Vector2 start, Vector2 end,
                                                 uint32_t layerMask = kDefaultRaycastLayers);
    static int LinecastNonAlloc(Vector2 start, Vector2 end, std::span<RaycastHit2D> results,
                                uint32_t layerMask = kDefaultRaycastLayers);

    // Casts from origin along direction (any length; zero finds only a start inside).
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                uint32_t layerMask = kDefaultRaycastLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                                uint32_t layerMask = kDefaultRaycastLayers);
    static int RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                               float distance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers);

    // Colliders overlapping a circle, a box (size, turned by angle degrees) or a point.
    static Collider2D* OverlapCircle(Vector2 point, float radius, uint32_t layerMask = kDefaultRaycastLayers);
    static int OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Collider2D*> results,
                                     uint32_t layerMask = kDefaultRaycastLayers);
    static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle, uint32_t layerMask = kDefaultRaycastLayers);
    static int OverlapBoxNonAlloc(Vector2 point, Vector2 size, float angle, std::span<Collider2D*> results,
                                  uint32_t layerMask = kDefaultRaycastLayers);
    static Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = kDefaultRaycastLayers);

    // Moves every body and static collider to its transform now.
    static void SyncTransforms();

    static Vector2 gravity();
    static void SetGravity(Vector2 g);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool on);
    static bool queriesStartInColliders();
    static void SetQueriesStartInColliders(bool on);

    // The collision matrix: colliders on two ignored layers never touch
    // (neither collide nor trigger). Queries are not affected.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Bit j set: `layer` touches layer j.
    static uint32_t GetLayerCollisionMask(int layer);

    // Reads "Settings/physics" unless already read this run.
    static void LoadSettings();
    // Applies a settings object (the file's form); problems are logged with
    // `source` and the rest still applies. False when something was wrong.
    static bool ApplySettings(const nlohmann::ordered_json& j, std::string_view source);
    // Back to the built-in defaults, to be read again on next use.
    static void ResetSettings();
};

}  // namespace engine
