#pragma once
// A setting that names another template by path ("Gun/gun_0").
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;

struct TemplateRef {
    std::string path;
    bool empty() const { return path.empty(); }
    explicit operator bool() const { return !path.empty(); }
    // Instantiates the template; nullptr (logged) when it can't.
    GameObject* Instantiate(Transform* parent = nullptr) const;
    GameObject* Instantiate(Vector3 position, Transform* parent = nullptr) const;
    bool operator==(const TemplateRef&) const = default;
};

}  // namespace engine
