/*
 * Numbers objects from one shared counter and marks their life token dead on destruction, so
 * handles still sharing it read as none.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
int g_nextId = 1;
}
Object::Object() : id_(g_nextId++), life_(std::make_shared<LifeToken>()) {}

void Object::RenewId() { id_ = g_nextId++; }
Object::~Object() { life_->alive = false; }
}  // namespace engine
