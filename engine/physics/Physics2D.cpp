/*
 * Turns the public query calls into segment casts and overlap tests run by PhysicsSystem, and
 * holds the settings that go with them. Rays become segments first, so rays and linecasts share
 * the same cast paths. The settings live in one static record that the getters fill from the
 * settings file on first use. Gravity and matrix changes are written to that record and then
 * handed to the system, while the two query flags are only stored here.
 */
#include "engine/physics/Physics2D.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/JsonLimits.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

constexpr const char* kSettingsPath = "Settings/physics";

// Row i of the matrix has bit j set when layers i and j touch. It starts full, so pairs touch
// unless they are explicitly ignored.
struct Settings {
    bool loaded = false;
    Vector2 gravity{0, -9.81f};
    bool queriesHitTriggers = false;
    bool queriesStartInColliders = true;
    std::array<uint32_t, 32> matrix = Full();

    static std::array<uint32_t, 32> Full() {
        std::array<uint32_t, 32> m{};
        m.fill(0xFFFFFFFFu);
        return m;
    }
};

Settings& S() {
    static Settings s;
    return s;
}

void EnsureLoaded() {
    if (!S().loaded) Physics2D::LoadSettings();
}

bool ValidLayer(int l) { return l >= 0 && l < 32; }

// Changes both rows so the matrix stays symmetric and either layer can be looked up first.
// Ignoring 8 and 9 clears bit 9 in row 8 and bit 8 in row 9; a layer paired with itself clears its
// own bit. Callers must pass layers 0 to 31, since a larger shift is undefined.
void SetIgnore(int a, int b, bool ignore) {
    auto& m = S().matrix;
    if (ignore) {
        m[a] &= ~(1u << b);
        m[b] &= ~(1u << a);
    } else {
        m[a] |= 1u << b;
        m[b] |= 1u << a;
    }
}

// Unit vector of d: (3, 4) has length 5 and gives (0.6, 0.8). A zero, overflowing or NaN length
// gives zero, which shrinks the ray to its origin instead of spreading NaN into the end point.
Vector2 Direction(Vector2 d) {
    float len = d.Magnitude();
    return len > 0 && std::isfinite(len) ? d / len : Vector2{};
}

// Cuts the default infinite distance to a finite one before it is multiplied: along (1, 0) an
// infinite length would make the end's y 0 * infinity, which is NaN. A negative or NaN distance
// becomes 0, leaving only the origin to test.
float RayLength(float distance) {
    if (std::isnan(distance) || distance < 0) return 0;
    return std::min(distance, Physics2D::kMaxRayDistance);
}

}  // namespace

Rigidbody2D* RaycastHit2D::rigidbody() const {
    // A hit with no collider gives no body, so callers may ask without testing the hit first.
    Collider2D* c = collider.get();
    return c ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit2D::transform() const {
    Collider2D* c = collider.get();
    return c ? c->transform() : nullptr;
}

// --- Queries ---------------------------------------------------------------

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, uint32_t layerMask) {
    return PhysicsSystem::Get().CastFirst(start, end, layerMask);
}

bool Physics2D::LinecastAny(Vector2 start, Vector2 end, uint32_t layerMask) {
    return PhysicsSystem::Get().CastAny(start, end, layerMask);
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vector2 start, Vector2 end, uint32_t layerMask) {
    std::vector<RaycastHit2D> all;
    // The empty span means no caller buffer is used; hits go to the vector instead.
    PhysicsSystem::Get().CastAll(start, end, layerMask, {}, &all);
    return all;
}

int Physics2D::LinecastNonAlloc(Vector2 start, Vector2 end, std::span<RaycastHit2D> results, uint32_t layerMask) {
    // With no room for results there is nothing to report, so the cast is skipped.
    if (results.empty()) return 0;
    return PhysicsSystem::Get().CastAll(start, end, layerMask, results, nullptr);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
    Vector2 end = origin + Direction(direction) * RayLength(distance);
    return PhysicsSystem::Get().CastFirst(origin, end, layerMask);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
    std::vector<RaycastHit2D> all;
    Vector2 end = origin + Direction(direction) * RayLength(distance);
    PhysicsSystem::Get().CastAll(origin, end, layerMask, {}, &all);
    return all;
}

int Physics2D::RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results, float distance,
                               uint32_t layerMask) {
    if (results.empty()) return 0;
    Vector2 end = origin + Direction(direction) * RayLength(distance);
    return PhysicsSystem::Get().CastAll(origin, end, layerMask, results, nullptr);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, uint32_t layerMask) {
    // A buffer of one slot: the result is the first collider found in the world's order, not the
    // one nearest the centre.
    Collider2D* found[1] = {nullptr};
    return PhysicsSystem::Get().OverlapCircle(point, radius, layerMask, found) > 0 ? found[0] : nullptr;
}

int Physics2D::OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Collider2D*> results, uint32_t layerMask) {
    return PhysicsSystem::Get().OverlapCircle(point, radius, layerMask, results);
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, uint32_t layerMask) {
    Collider2D* found[1] = {nullptr};
    return PhysicsSystem::Get().OverlapBox(point, size, angle, layerMask, found) > 0 ? found[0] : nullptr;
}

int Physics2D::OverlapBoxNonAlloc(Vector2 point, Vector2 size, float angle, std::span<Collider2D*> results,
                                  uint32_t layerMask) {
    return PhysicsSystem::Get().OverlapBox(point, size, angle, layerMask, results);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, uint32_t layerMask) {
    Collider2D* found[1] = {nullptr};
    return PhysicsSystem::Get().OverlapPoint(point, layerMask, found) > 0 ? found[0] : nullptr;
}

void Physics2D::SyncTransforms() { PhysicsSystem::Get().SyncTransforms(); }

// --- Settings --------------------------------------------------------------
// Setters bring the system up so that the engine's shutdown resets them.

Vector2 Physics2D::gravity() {
    EnsureLoaded();
    return S().gravity;
}

void Physics2D::SetGravity(Vector2 g) {
    if (!std::isfinite(g.x) || !std::isfinite(g.y)) {
        Log::Error("[Physics2D] SetGravity: invalid gravity");
        return;
    }
    // The system is brought up before the value is stored, so settings read during its start could
    // not overwrite the new gravity.
    auto& sys = PhysicsSystem::Get();
    S().gravity = g;
    sys.SetGravity(g);
}

bool Physics2D::queriesHitTriggers() {
    EnsureLoaded();
    return S().queriesHitTriggers;
}

void Physics2D::SetQueriesHitTriggers(bool on) {
    PhysicsSystem::Get();
    S().queriesHitTriggers = on;
}

bool Physics2D::queriesStartInColliders() {
    EnsureLoaded();
    return S().queriesStartInColliders;
}

void Physics2D::SetQueriesStartInColliders(bool on) {
    PhysicsSystem::Get();
    S().queriesStartInColliders = on;
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Log::Error("[Physics2D] IgnoreLayerCollision: layer out of range=" + std::to_string(layer1) + "," +
                   std::to_string(layer2));
        return;
    }
    auto& sys = PhysicsSystem::Get();
    SetIgnore(layer1, layer2, ignore);
    // Must follow the matrix change, as refiltering earlier would go by the old bits.
    sys.RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    // An invalid layer counts as not ignored and is not logged, unlike in the setter.
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
    EnsureLoaded();
    // A set bit means the layers touch, so the answer is the bit inverted.
    return !((S().matrix[layer1] >> layer2) & 1u);
}

uint32_t Physics2D::GetLayerCollisionMask(int layer) {
    if (!ValidLayer(layer)) return 0;
    EnsureLoaded();
    return S().matrix[layer];
}

void Physics2D::LoadSettings() {
    if (S().loaded) return;
    // Marked before reading, so a missing or unparsable file leaves the defaults in place and is
    // reported once, not on every getter call.
    S().loaded = true;
    auto text = Resources::TryLoadText(kSettingsPath);
    if (!text) {
        Log::Warning(std::string("[Physics2D] Missing settings ") + kSettingsPath + "; using defaults");
        return;
    }
    auto j = JsonLimits::Parse(*text, kSettingsPath);
    if (!j) return;
    ApplySettings(*j, kSettingsPath);
}

// Settings not named in j keep their current values, so this can be applied over earlier settings.
// A bad entry is logged and skipped while the rest goes on, and only the returned flag tells that
// something failed.
bool Physics2D::ApplySettings(const nlohmann::ordered_json& j, std::string_view source) {
    auto& s = S();
    // Counts as loaded even if j turns out bad, so a later getter does not read the file over what
    // was applied here.
    s.loaded = true;
    std::string where(source);
    bool ok = true;
    auto fail = [&](const std::string& what) {
        Log::Error("[Physics2D] " + where + ": " + what);
        ok = false;
    };
    if (!j.is_object()) {
        fail("settings must be an object");
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const auto& v = it.value();
        if (key == "comment") continue;
        if (key == "gravity") {
            float x = 0, y = 0;
            bool read = false;
            // Both keys are checked with contains first, because indexing a const JSON object with
            // a missing key is undefined. The branch below also accepts a two-number array, such
            // as [0, -9.81].
            if (v.is_object() && v.contains("x") && v.contains("y") && v["x"].is_number() && v["y"].is_number()) {
                x = v["x"].get<float>();
                y = v["y"].get<float>();
                read = true;
            } else if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) {
                x = v[0].get<float>();
                y = v[1].get<float>();
                read = true;
            }
            // On failure the previous gravity stays; x and y are never applied singly.
            if (read && std::isfinite(x) && std::isfinite(y))
                s.gravity = {x, y};
            else
                fail("gravity must be {\"x\": number, \"y\": number}");
        } else if (key == "queriesHitTriggers" || key == "queriesStartInColliders") {
            if (!v.is_boolean()) {
                fail(key + " must be true or false");
                continue;
            }
            (key == "queriesHitTriggers" ? s.queriesHitTriggers : s.queriesStartInColliders) = v.get<bool>();
        } else if (key == "ignoreLayerCollisions") {
            if (!v.is_array()) {
                fail("ignoreLayerCollisions must be a list of [layer, layer] pairs");
                continue;
            }
            // The list is the whole matrix: everything else touches.
            s.matrix = Settings::Full();
            for (const auto& pair : v) {
                if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
                    fail("ignoreLayerCollisions entry must be [\"Layer\", \"Layer\"], got " + pair.dump());
                    continue;
                }
                std::string a = pair[0].get<std::string>(), b = pair[1].get<std::string>();
                int la = Layers::NameToLayer(a), lb = Layers::NameToLayer(b);
                // Layer names are resolved through the layer table, so renaming a layer there also
                // changes which names are accepted here. When both are unknown, the message names
                // the first.
                if (la < 0 || lb < 0) {
                    fail("unknown layer in ignoreLayerCollisions=" + (la < 0 ? a : b));
                    continue;
                }
                SetIgnore(la, lb, true);
            }
        } else {
            // Only a warning: an unknown key does not make the result false.
            Log::Warning("[Physics2D] " + where + ": unknown setting '" + key + "'");
        }
    }
    // Instance may be null, in which case the values just wait in the record. When a system
    // exists, it is updated once after the whole object is read, not after each pair.
    if (auto* sys = PhysicsSystem::Instance()) {
        sys->SetGravity(s.gravity);
        sys->RefilterAll();
    }
    return ok;
}

// Replacing the whole record also clears the loaded flag, which is what makes the next getter read
// the file again.
void Physics2D::ResetSettings() { S() = Settings{}; }

}  // namespace engine
