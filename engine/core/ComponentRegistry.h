/*
 * Maps type names to factories and JSON field readers, so that components can be built and filled
 * from template data. The registration macros run during static initialization: each makes a
 * TypeInfo, lets the type add its readers through Fields, and hands the result to the registry.
 * Reading a field picks a conversion from the member's C++ type at compile time. Plain values are
 * stored at once, while references are queued in the TemplateContext and looked up when the
 * deferred calls run, so the context and the components being filled must still exist then.
 */
#pragma once
// Component types that templates can name, each declaring its settings once:
//
//   class Spinner : public engine::Component {
//   public:
//       float speed = 100;
//       engine::Ref<engine::GameObject> target;
//       static void DeclareFields(engine::Fields<Spinner>& f) {
//           f.Add("speed", &Spinner::speed).Add("target", &Spinner::target);
//       }
//   };
//   REGISTER_COMPONENT(Spinner)        // in the .cpp
//
// Field types: bool, integers, float, double, std::string, enums (numbers),
// Vector2/3 ({"x","y"} or [x, y]), Color ({"r","g","b","a"}, [r,g,b,a] or
// "#RRGGBB[AA]"), std::vector of those, Ref<GameObject> and Ref<SomeComponent>
// ("@" = template root, "@Body/Gun" = path below it), TemplateRef (path of
// another template), and any type with nlohmann from_json.
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/TemplateRef.h"

namespace engine {

using TemplateJson = nlohmann::ordered_json;

class GameObject;

// Collects references while a template is built; they resolve once the whole
// tree exists.
class TemplateContext {
public:
    explicit TemplateContext(std::string templateName) : templateName_(std::move(templateName)) {}
    const std::string& templateName() const { return templateName_; }
    GameObject* root = nullptr;
    std::string objectPath;  // of the object being read, for errors
    // Queued functions may hold addresses of fields and of this context, so neither may move or be
    // destroyed before they run.
    void Defer(std::function<void()> fn) { deferred_.push_back(std::move(fn)); }
    void ResolveAll();
    GameObject* FindObject(const std::string& ref) const;  // "@..." relative to root
    void Error(const std::string& what) const;
    int errors = 0;

private:
    std::string templateName_;
    std::vector<std::function<void()>> deferred_;
};

// Thrown while a value is being read. A reference that finds no target is reported through
// TemplateContext::Error instead, because its lookup runs later, outside the read.
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace fields {

// These traits let Read recognise lists and references; IsRef also exposes the referenced type,
// which decides between storing the object itself and looking for a component on it.
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using type = T;
};

// A number the field type can hold; FieldError for one beyond its range.
float Number(const TemplateJson& j);
long long Integer(const TemplateJson& j);
Vector2 ReadVector2(const TemplateJson& j);
Vector3 ReadVector3(const TemplateJson& j);
Color ReadColor(const TemplateJson& j);
Component* FindComponentOn(GameObject* go, const std::function<Component*(GameObject*)>& pick);

// Converts one JSON value into a field and throws FieldError when the kind of value does not fit.
// The order of the branches matters: bool comes before the integers because is_integral holds for
// it too, so a bool field accepts true or false but not 1. The last branch takes whatever type is
// left and relies on its from_json.
template <class F>
void Read(const TemplateJson& j, F& out, TemplateContext& ctx) {
    if constexpr (std::is_same_v<F, bool>) {
        if (!j.is_boolean()) throw FieldError("expected true or false");
        out = j.get<bool>();
    } else if constexpr (std::is_enum_v<F>) {
        if (!j.is_number_integer()) throw FieldError("expected an integer (enumeration value)");
        out = static_cast<F>(j.get<long long>());
    } else if constexpr (std::is_integral_v<F>) {
        const long long v = Integer(j);
        using Limits = std::numeric_limits<F>;
        // A signed field is checked at both ends, an unsigned one first for being non-negative, so
        // that the cast to unsigned cannot turn -1 into a huge valid number. For uint8_t, 255
        // passes and 300 or -1 is refused. A signed 64-bit field skips the upper check, since a
        // long long cannot exceed it.
        const bool fits = std::is_signed_v<F>
                              ? v >= static_cast<long long>(Limits::min()) &&
                                    (sizeof(F) >= sizeof(long long) || v <= static_cast<long long>(Limits::max()))
                              : v >= 0 && static_cast<unsigned long long>(v) <= Limits::max();
        if (!fits) throw FieldError(j.dump() + " is beyond the field's range");
        out = static_cast<F>(v);
    } else if constexpr (std::is_floating_point_v<F>) {
        out = static_cast<F>(Number(j));
    } else if constexpr (std::is_same_v<F, std::string>) {
        if (!j.is_string()) throw FieldError("expected a text");
        out = j.get<std::string>();
    } else if constexpr (std::is_same_v<F, Vector2>) {
        out = ReadVector2(j);
    } else if constexpr (std::is_same_v<F, Vector3>) {
        out = ReadVector3(j);
    } else if constexpr (std::is_same_v<F, Color>) {
        out = ReadColor(j);
    } else if constexpr (std::is_same_v<F, TemplateRef>) {
        if (j.is_null()) {
            out = TemplateRef{};
            return;
        }
        if (!j.is_string()) throw FieldError("expected a template path");
        out = TemplateRef{j.get<std::string>()};
    } else if constexpr (IsRef<F>::value) {
        using T = typename IsRef<F>::type;
        // Null clears the reference at once and queues no lookup.
        if (j.is_null()) {
            out = F{};
            return;
        }
        if (!j.is_string() || j.get<std::string>().empty() || j.get<std::string>()[0] != '@')
            throw FieldError("expected a reference \"@path/in/template\"");
        std::string ref = j.get<std::string>();
        // Copied now, because the context's objectPath names the object being read and may name
        // another one by the time the lookup runs.
        std::string where = ctx.objectPath;
        // The deferred call writes through this address, so the field must stay where it is until
        // then.
        F* target = &out;
        ctx.Defer([target, ref, where, &ctx] {
            GameObject* go = ctx.FindObject(ref);
            if (!go) {
                ctx.Error("object '" + where + "': reference '" + ref + "' names no object");
                return;
            }
            if constexpr (std::is_same_v<T, GameObject>) {
                *target = F(go);
            } else {
                T* c = go->template GetComponent<T>();
                if (!c) {
                    ctx.Error("object '" + where + "': reference '" + ref + "' has no component of the field's type");
                    return;
                }
                *target = F(c);
            }
        });
    } else if constexpr (IsVector<F>::value) {
        if (!j.is_array()) throw FieldError("expected a list");
        out.clear();
        // Sized before any element is read: a list of references queues the address of each
        // element, and growing the vector step by step would move them. Clearing first makes the
        // JSON list replace the defaults, so [1, 2] over three default entries leaves two.
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) Read(j[i], out[i], ctx);
    } else {
        // Errors from the JSON library or a from_json become FieldError, so callers handle one
        // type for a bad value.
        try {
            out = j.get<F>();
        } catch (const std::exception& e) {
            throw FieldError(e.what());
        }
    }
}

}  // namespace fields

struct FieldDesc {
    std::string name;
    std::function<void(Component&, const TemplateJson&, TemplateContext&)> read;
};

struct TypeInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldDesc> fields;
    // Returns the first entry with that name, or nullptr if there is none. The pointer is valid
    // until the fields vector changes.
    const FieldDesc* Find(const std::string& field) const {
        for (const auto& f : fields)
            if (f.name == field) return &f;
        return nullptr;
    }
};

// Writes into the TypeInfo it was given and does not own it. Both adders return the object itself
// so that calls can be chained.
template <class T>
class Fields {
public:
    explicit Fields(TypeInfo& info) : info_(info) {}
    // Base is deduced apart from T because the address of an inherited member has the base class's
    // type; this way a component can also declare fields it inherits.
    template <class F, class Base>
    Fields& Add(const char* name, F Base::*member) {
        static_assert(std::is_base_of_v<Base, T>, "field of another class");
        // The static_cast is unchecked: these readers may be used only on a component of type T,
        // such as one made by the same TypeInfo's create.
        info_.fields.push_back({name, [member](Component& c, const TemplateJson& j, TemplateContext& ctx) {
                                    fields::Read(j, static_cast<T&>(c).*member, ctx);
                                }});
        return *this;
    }
    // A setting read by a function of the component (for derived values).
    Fields& Custom(const char* name, std::function<void(T&, const TemplateJson&, TemplateContext&)> fn) {
        // The function gets the context as well, so it can defer work of its own until the tree
        // exists.
        info_.fields.push_back({name, [fn](Component& c, const TemplateJson& j, TemplateContext& ctx) {
                                    fn(static_cast<T&>(c), j, ctx);
                                }});
        return *this;
    }

private:
    TypeInfo& info_;
};

class ComponentRegistry {
public:
    static bool Add(TypeInfo info);
    static const TypeInfo* Find(const std::string& name);
    static std::vector<std::string> Names();

    template <class T>
    static bool Register(const char* name) {
        TypeInfo info;
        info.name = name;
        info.create = [] {
            auto c = std::make_unique<T>();
            // Done here because T is known; without it the component would keep kAllHooks and be
            // treated as having each hook.
            c->SetOwnHooks(Component::OwnHooksOf<T>());
            return c;
        };
        Fields<T> f(info);
        // A type with no accessible DeclareFields that accepts Fields<T>& is registered without
        // settings.
        if constexpr (requires(Fields<T> & ff) { T::DeclareFields(ff); }) T::DeclareFields(f);
        // Moved only after the fields are declared, since f fills this same info by reference.
        return Add(std::move(info));
    }
};

}  // namespace engine

// Registers a component type under its class name. Put it in the .cpp.
#define REGISTER_COMPONENT(T) \
    [[maybe_unused]] static const bool T##_component_registered = ::engine::ComponentRegistry::Register<T>(#T);
// Registers under another name (for types inside namespaces).
#define REGISTER_COMPONENT_AS(T, Name) \
    [[maybe_unused]] static const bool Name##_component_registered = ::engine::ComponentRegistry::Register<T>(#Name);
