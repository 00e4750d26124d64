#pragma once
// Shared tests of the map's trigger areas: they act once, and only on the
// hero (a collider whose hierarchy root is tagged "Player"); a bullet, a drop
// or an enemy passing through leaves them armed.
namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

class TriggerUtils {
public:
    TriggerUtils() = delete;
    static bool IsPlayerRoot(const engine::Collider2D* other);
    static bool IsTaggedRoot(const engine::Collider2D* other, const char* tag);
};
