#pragma once
// Object trees described in JSON under resources/ (path + ".json"):
//
//   {
//     "name": "Enemy Rifle", "tag": "Enemy", "layer": "Body Enemy", "active": true,
//     "position": {"x": 0, "y": 0}, "rotation": 0, "scale": {"x": 1, "y": 1},
//     "components": [ {"type": "EnemyRifle", "bounty": 5, "gun": "@Body/Gun"} ],
//     "children": [ {"name": "Body", ...}, {"template": "Gun/gun_0", "name": "Gun"} ]
//   }
//
// "template" in a child instantiates another template there (its name,
// position, rotation, scale and active flag can be overridden). A scene
// template holds {"objects": [ ... ]}. Components get their settings before
// any of them wakes; unknown types and fields are logged with the template,
// the object and the field, and skipped.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;

class Template {
public:
    // The template's root at its own local pose under parent.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
    // The root placed at a world position.
    static GameObject* Instantiate(std::string_view path, Vector3 position, Transform* parent = nullptr);
    // From JSON in memory; `name` appears in error lines.
    static GameObject* InstantiateJson(const nlohmann::ordered_json& j, std::string_view name,
                                       Transform* parent = nullptr);
    // Builds the roots of a scene template into the active scene; false if missing.
    static bool BuildScene(std::string_view path);
    static bool Exists(std::string_view path);
    // Parsed template, cached for the run; nullptr when missing or invalid (logged once).
    static const nlohmann::ordered_json* Load(std::string_view path);
    static void ClearCache();
};

}  // namespace engine
