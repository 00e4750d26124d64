/*
 * Builds trees of game objects from JSON templates, and holds the component registry and the field
 * readers this needs. Template::Load gives a cached JSON tree, TemplateBuilder::Build walks it to
 * create objects and fill components through the registry, and Finish runs the deferred work, ends
 * the building state and activates the root. That order matters, as deferred work may look up
 * objects that exist only once the whole tree is built. Most mistakes in a template are logged and
 * counted in the context, and the rest of the tree is still built.
 */
#include "engine/core/Template.h"

#include <cfloat>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EngineComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonLimits.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Layers.h"

namespace engine {
using Json = nlohmann::ordered_json;

// ---- registry ---------------------------------------------------------------

namespace {
std::unordered_map<std::string, TypeInfo>& Registry() {
    // Created at first use, so registration works from static initialisers whatever order they run
    // in.
    static std::unordered_map<std::string, TypeInfo> r;
    return r;
}
}  // namespace

// A second type under the same name replaces the first.
bool ComponentRegistry::Add(TypeInfo info) {
    std::string name = info.name;
    Registry()[name] = std::move(info);
    return true;
}

// The pointer leads into the registry, so a later Add under the same name changes what it shows.
// Unknown names give null.
const TypeInfo* ComponentRegistry::Find(const std::string& name) {
    RegisterEngineComponents();
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    RegisterEngineComponents();
    std::vector<std::string> out;
    for (auto& [k, v] : Registry()) out.push_back(k);
    return out;
}

// ---- field readers ----------------------------------------------------------

namespace fields {
// The range is checked before the cast, because converting a double beyond float range is
// undefined. 1e39 is refused, as FLT_MAX is about 3.4e38.
float Number(const TemplateJson& j) {
    if (!j.is_number()) throw FieldError("expected a number");
    const double v = j.get<double>();
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(FLT_MAX))
        throw FieldError(j.dump() + " is beyond float range");
    return static_cast<float>(v);
}
long long Integer(const TemplateJson& j) {
    if (!j.is_number()) throw FieldError("expected a number");
    // Whole numbers skip the double, which would lose digits above 2^53. Fractions are cut toward
    // zero below: 2.7 gives 2 and -2.7 gives -2.
    if (j.is_number_integer()) return j.get<long long>();
    const double v = j.get<double>();
    // A long long holds every whole number below 2^63 that a double can.
    if (!std::isfinite(v) || std::fabs(v) >= 9.2e18) throw FieldError(j.dump() + " is beyond integer range");
    return static_cast<long long>(v);
}
// Missing keys count as 0, so {"x":3} gives (3, 0). Array elements after the second are ignored.
Vector2 ReadVector2(const TemplateJson& j) {
    if (j.is_array() && j.size() >= 2) return {Number(j[0]), Number(j[1])};
    if (j.is_object()) return {j.contains("x") ? Number(j["x"]) : 0.0f, j.contains("y") ? Number(j["y"]) : 0.0f};
    throw FieldError("expected {\"x\":..,\"y\":..} or [x, y]");
}
Vector3 ReadVector3(const TemplateJson& j) {
    if (j.is_array() && j.size() >= 2) return {Number(j[0]), Number(j[1]), j.size() > 2 ? Number(j[2]) : 0.0f};
    if (j.is_object())
        return {j.contains("x") ? Number(j["x"]) : 0.0f, j.contains("y") ? Number(j["y"]) : 0.0f,
                j.contains("z") ? Number(j["z"]) : 0.0f};
    throw FieldError("expected {\"x\":..,\"y\":..,\"z\":..} or [x, y, z]");
}
// Hex text is scaled to 0..1: "#FF8000" gives 1, about 0.502, 0 and alpha 1. Numbers in arrays and
// objects are taken as they are, without division by 255. Colour keys missing from an object count
// as 1, unlike the zeros of the vector readers.
Color ReadColor(const TemplateJson& j) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() == 7 || s.size() == 9) {
            if (s[0] == '#') {
                // Reads the two digits at i. When stoi throws, the empty catch lets control fall
                // through to the FieldError, so the author of the template gets the expected
                // format.
                auto hex = [&](size_t i) { return std::stoi(s.substr(i, 2), nullptr, 16) / 255.0f; };
                try {
                    return {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
                } catch (...) {
                }
            }
        }
        throw FieldError("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
    if (j.is_array() && j.size() >= 3)
        return {Number(j[0]), Number(j[1]), Number(j[2]), j.size() > 3 ? Number(j[3]) : 1.0f};
    if (j.is_object())
        return {j.contains("r") ? Number(j["r"]) : 1.0f, j.contains("g") ? Number(j["g"]) : 1.0f,
                j.contains("b") ? Number(j["b"]) : 1.0f, j.contains("a") ? Number(j["a"]) : 1.0f};
    throw FieldError("expected a colour");
}
}  // namespace fields

// ---- context ----------------------------------------------------------------

void TemplateContext::ResolveAll() {
    for (size_t i = 0; i < deferred_.size(); ++i) deferred_[i]();
    deferred_.clear();
}

// Looks up a path relative to the root. One leading "@" and then one "/" are dropped, so
// "@/Body/Hand" searches for "Body/Hand", and "", "@" and "/" all mean the root itself. Gives null
// until root is set, which happens after Build, so readers that need another object must defer the
// lookup.
GameObject* TemplateContext::FindObject(const std::string& ref) const {
    if (!root) return nullptr;
    std::string_view path(ref);
    if (!path.empty() && path[0] == '@') path.remove_prefix(1);
    if (!path.empty() && path[0] == '/') path.remove_prefix(1);
    if (path.empty()) return root;
    Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

// Logs and counts but does not throw, so building goes on after the call.
void TemplateContext::Error(const std::string& what) const {
    const_cast<TemplateContext*>(this)->errors++;
    Log::Error("[Template] " + templateName_ + ": " + what);
}

// ---- building ---------------------------------------------------------------

namespace {

// Kept to the process's end and not freed at exit: taking apart every parsed
// tree costs the quitting process milliseconds for nothing.
std::unordered_map<std::string, std::unique_ptr<Json>>& Cache() {
    static auto* c = new std::unordered_map<std::string, std::unique_ptr<Json>>();
    return *c;
}

}  // namespace

// Holds the state of one build. built collects the created objects, including those of nested
// templates, because Finish must end the building state on all of them. depth is shared by child
// levels and nested templates.
struct TemplateBuilder {
    TemplateContext& ctx;
    std::vector<GameObject*> built{};
    int depth = 0;

    GameObject* Build(const Json& j, Transform* parent, const std::string& parentPath);
    GameObject* Finish(GameObject* root, Transform* parent);
};

namespace {
// The list to walk when a field is not one. A temporary `Json::array()` in
// `list.is_array() ? list : Json::array()` would copy the whole list.
const Json& NoItems() {
    static const Json none = Json::array();
    return none;
}

// Keys that are absent leave the transform as it is, which lets a nested template's pose be partly
// overridden. The first bad value ends the reading: the steps before it stay applied and the later
// ones are skipped. If both rotation and euler are given, euler is applied last.
void ApplyPose(const Json& j, GameObject* go, TemplateContext& ctx, const std::string& path) {
    Transform* t = go->transform();
    try {
        if (j.contains("position")) t->SetLocalPosition(fields::ReadVector3(j["position"]));
        if (j.contains("rotation")) t->SetLocalRotation(fields::Number(j["rotation"]));
        if (j.contains("euler")) t->SetLocalEulerAngles(fields::ReadVector3(j["euler"]));
        if (j.contains("scale")) {
            // A single number scales x and y only: 2 gives (2, 2, 1).
            Vector3 s = j["scale"].is_number() ? Vector3{fields::Number(j["scale"]), fields::Number(j["scale"]), 1}
                                               : fields::ReadVector3(j["scale"]);
            // ReadVector3 fills a missing z with 0, which would flatten the object, so [2, 3]
            // becomes (2, 3, 1).
            if (!j["scale"].is_number() && (!j["scale"].is_object() || !j["scale"].contains("z"))) s.z = 1;
            t->SetLocalScale(s);
        }
    } catch (const FieldError& e) {
        ctx.Error("object '" + path + "': pose: " + e.what());
    }
}

}  // namespace

// Creates the object for j and, depth first, those below it. Gives null when the node cannot be
// built; a parent then simply goes on with its next child. parentPath serves the error messages.
GameObject* TemplateBuilder::Build(const Json& j, Transform* parent, const std::string& parentPath) {
    if (!j.is_object()) {
        ctx.Error("object under '" + parentPath + "' is not a JSON object");
        return nullptr;
    }
    // Stops a template that includes itself: level 64 is still built and level 65 is refused. Each
    // way out after this point must count depth down again, or later siblings would hit the limit
    // too early.
    if (++depth > 64) {
        ctx.Error("templates nest too deep (a template includes itself?)");
        --depth;
        return nullptr;
    }
    GameObject* go = nullptr;
    std::string name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "";
    if (j.contains("template")) {
        // A nested template: build its tree here, then apply the overrides.
        std::string sub = j["template"].is_string() ? j["template"].get<std::string>() : "";
        const Json* tj = Template::Load(sub);
        if (!tj) {
            ctx.Error("object under '" + parentPath + "': template '" + sub + "' is missing");
            --depth;
            return nullptr;
        }
        // The nested template has its own context, so its references are resolved from its own
        // root and not from the outer one. Handing depth on keeps the nesting limit in force
        // across templates.
        TemplateContext subCtx(sub);
        TemplateBuilder subBuilder{subCtx};
        subBuilder.depth = depth;
        go = subBuilder.Build(*tj, parent, parentPath);
        if (go) {
            subCtx.root = go;
            subCtx.ResolveAll();
            ctx.errors += subCtx.errors;
            // The nested tree is not finished here. Its objects join the outer list, and the outer
            // Finish ends their building state and activates them with the rest.
            built.insert(built.end(), subBuilder.built.begin(), subBuilder.built.end());
            // The name goes first because the path used in messages is made from it. Pose, active
            // and tag then override what the template set.
            if (!name.empty()) go->name = name;
            std::string path = parentPath.empty() ? go->name : parentPath + "/" + go->name;
            ApplyPose(j, go, ctx, path);
            if (j.contains("active") && j["active"].is_boolean()) go->SetActive(j["active"].get<bool>());
            if (j.contains("tag") && j["tag"].is_string()) go->SetTag(j["tag"].get<std::string>());
        }
        --depth;
        return go;
    }

    World& w = World::Get();
    // A tree under construction wakes only once it is whole.
    go = w.CreateObject(name.empty() ? "GameObject" : name, nullptr,
                        parent ? parent->gameObject()->sceneId() : w.activeSceneId, false);
    go->building_ = true;
    built.push_back(go);
    if (parent) {
        // Both ends of the link are written directly and must agree. Finish marks the transforms
        // dirty afterwards.
        go->transform()->parent_ = parent;
        parent->children_.push_back(go->transform());
    }
    std::string path = parentPath.empty() ? go->name : parentPath + "/" + go->name;
    ctx.objectPath = path;

    if (j.contains("tag")) {
        if (j["tag"].is_string())
            go->SetTag(j["tag"].get<std::string>());
        else
            ctx.Error("object '" + path + "': tag must be a text");
    }
    if (j.contains("layer")) {
        const auto& l = j["layer"];
        // Accepts a number or a layer name. Any other type becomes -1 and is reported like a
        // number out of range; the object then keeps the layer it had.
        int layer =
            l.is_number_integer() ? l.get<int>() : (l.is_string() ? Layers::NameToLayer(l.get<std::string>()) : -1);
        if (layer < 0 || layer >= Layers::kCount)
            ctx.Error("object '" + path + "': unknown layer " + l.dump());
        else
            go->SetLayer(layer);
    }
    // Written straight to the field, as nothing may be activated during the build. Finish reads
    // the root's value to decide whether to wake the tree. A value that is not a boolean counts as
    // true.
    if (j.contains("active")) go->activeSelf_ = j["active"].is_boolean() ? j["active"].get<bool>() : true;
    ApplyPose(j, go, ctx, path);

    static const std::unordered_set<std::string> known = {"name",       "tag",      "layer",    "active",
                                                          "position",   "rotation", "euler",    "scale",
                                                          "components", "children", "template", "comment"};
    // An unknown key is only reported, which exposes misspelled names. "comment" is accepted and
    // has no effect.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!known.count(it.key())) ctx.Error("object '" + path + "': unknown key '" + it.key() + "'");

    if (j.contains("components")) {
        const auto& comps = j["components"];
        if (!comps.is_array()) ctx.Error("object '" + path + "': components must be a list");
        for (const auto& cj : comps.is_array() ? comps : NoItems()) {
            std::string type = cj.contains("type") && cj["type"].is_string() ? cj["type"].get<std::string>() : "";
            const TypeInfo* info = ComponentRegistry::Find(type);
            if (!info) {
                ctx.Error("object '" + path + "': unknown component type '" + type + "'");
                continue;
            }
            auto comp = info->create();
            // Keeps a plain pointer, since ownership passes to the object in the next statement.
            // The component is attached before its fields are read.
            Component* c = comp.get();
            go->Attach(std::move(comp));
            for (auto f = cj.begin(); f != cj.end(); ++f) {
                if (f.key() == "type" || f.key() == "comment") continue;
                // Handled here for all component types, ahead of the lookup in the type's own
                // fields.
                if (f.key() == "enabled") {
                    if (f.value().is_boolean()) c->enabled_ = f.value().get<bool>();
                    continue;
                }
                const FieldDesc* fd = info->Find(f.key());
                if (!fd) {
                    ctx.Error("object '" + path + "': component '" + type + "': unknown field '" + f.key() + "'");
                    continue;
                }
                try {
                    ctx.objectPath = path;
                    fd->read(*c, f.value(), ctx);
                } catch (const std::exception& e) {
                    ctx.Error("object '" + path + "': component '" + type + "': field '" + f.key() + "': " + e.what());
                }
            }
        }
    }
    if (j.contains("children")) {
        const auto& ch = j["children"];
        if (!ch.is_array()) ctx.Error("object '" + path + "': children must be a list");
        // Children come after the object's own components, so built lists a parent ahead of its
        // children.
        for (const auto& cj : ch.is_array() ? ch : NoItems()) Build(cj, go->transform(), path);
    }
    --depth;
    return go;
}

// Completes a build in a fixed order: set the root, run the deferred work, clear the building
// flags, mark the transforms dirty, activate. Without a root only the flags are cleared.
GameObject* TemplateBuilder::Finish(GameObject* root, Transform* parent) {
    if (!root) {
        for (GameObject* go : built) go->building_ = false;
        return nullptr;
    }
    ctx.root = root;
    ctx.ResolveAll();
    for (GameObject* go : built) {
        go->building_ = false;
        go->transform()->MarkDirty();
    }
    // Under an inactive parent, or with an inactive root, the tree is left without activation
    // here.
    bool parentActive = !parent || parent->gameObject()->activeInHierarchy();
    if (parentActive && root->activeSelf()) World::Get().Activate(root);
    return root;
}

// Gives a pointer owned by the cache, valid until ClearCache. A missing or invalid template is
// cached as null, so it is read and logged once and later calls return null quietly.
const Json* Template::Load(std::string_view path) {
    std::string key(path);
    auto& cache = Cache();
    auto it = cache.find(key);
    if (it != cache.end()) return it->second.get();
    std::unique_ptr<Json> parsed;
    auto text = Resources::TryLoadText(path);
    if (!text) {
        Log::Error("[Template] Missing template=" + key);
    } else {
        if (auto j = JsonLimits::Parse(*text, "template " + key)) parsed = std::make_unique<Json>(std::move(*j));
    }
    const Json* raw = parsed.get();
    cache.emplace(key, std::move(parsed));
    return raw;
}

bool Template::Exists(std::string_view path) { return Resources::Exists(path, {".json"}); }

// Frees the parsed trees, so this must not run while a build is still reading one of them.
void Template::ClearCache() { Cache().clear(); }

GameObject* Template::InstantiateJson(const Json& j, std::string_view name, Transform* parent) {
    TemplateContext ctx{std::string(name)};
    TemplateBuilder b{ctx};
    GameObject* root = b.Build(j, parent, "");
    return b.Finish(root, parent);
}

GameObject* Template::Instantiate(std::string_view path, Transform* parent) {
    const Json* j = Load(path);
    if (!j) return nullptr;
    return InstantiateJson(*j, path, parent);
}

GameObject* Template::Instantiate(std::string_view path, Vector3 position, Transform* parent) {
    const Json* j = Load(path);
    if (!j) return nullptr;
    TemplateContext ctx{std::string(path)};
    TemplateBuilder b{ctx};
    GameObject* root = b.Build(*j, parent, "");
    // Replaces the template's own position before Finish, so the tree is already in place when it
    // is activated.
    if (root) root->transform()->SetPosition(position);
    return b.Finish(root, parent);
}

// Takes a list of objects, a single object, or either of them under "objects". Each entry is built
// and finished by itself, so references cannot reach from one entry into another. False means only
// that the template could not be loaded; errors within the entries still give true.
bool Template::BuildScene(std::string_view path) {
    const Json* j = Load(path);
    if (!j) return false;
    const Json& objs = j->contains("objects") ? (*j)["objects"] : *j;
    if (objs.is_array()) {
        for (const auto& o : objs) InstantiateJson(o, path, nullptr);
    } else {
        InstantiateJson(objs, path, nullptr);
    }
    return true;
}

// The path is looked up at each call, so a copy built after ClearCache uses freshly read JSON.
GameObject* TemplateRef::Instantiate(Transform* parent) const { return Template::Instantiate(path, parent); }
GameObject* TemplateRef::Instantiate(Vector3 position, Transform* parent) const {
    return Template::Instantiate(path, position, parent);
}

}  // namespace engine
