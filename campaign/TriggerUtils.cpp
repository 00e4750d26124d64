/*
 * Tells the hero's colliders from others by the tag at the top of their hierarchy, so a collider
 * on a child object counts too.
 */
#include "campaign/TriggerUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

bool TriggerUtils::IsTaggedRoot(const engine::Collider2D* other, const char* tag) {
    if (!other || !other->gameObject()) return false;
    engine::Transform* root = other->transform()->root();
    return root && root->gameObject()->CompareTag(tag);
}

bool TriggerUtils::IsPlayerRoot(const engine::Collider2D* other) { return IsTaggedRoot(other, "Player"); }
