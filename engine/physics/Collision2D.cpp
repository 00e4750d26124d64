/*
 * Supplies a collision's tag, falling back to a static "Untagged" when no object is set.
 */
#include "engine/physics/Collision2D.h"

#include "engine/core/GameObject.h"

namespace engine {

const std::string& Collision2D::tag() const {
    static const std::string untagged = "Untagged";
    return gameObject ? gameObject->tag() : untagged;
}

}  // namespace engine
