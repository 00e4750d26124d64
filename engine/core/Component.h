#pragma once
// The behaviour base. A component lives on one GameObject and is driven by the
// engine, in this order within a frame:
//   Awake (once, when its object is first active) -> OnEnable -> Start (once,
//   before its first FixedUpdate/Update) -> FixedUpdate (per physics step) ->
//   Update -> LateUpdate -> ... -> OnDisable -> OnDestroy.
// Destroy() is deferred to the end of the frame; after it every Ref<> to the
// component reads as none.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;
template <class T>
class Fields;  // settings of a component type (ComponentRegistry.h)

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    // Enabled flag (Behaviour.enabled): disabling calls OnDisable and stops
    // the component's routines.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Type name used by templates and in logs.
    virtual const char* TypeName() const { return typeid(*this).name(); }

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

    // Contacts (delivered by the physics engine to the components of the object
    // owning the collider, and of its rigid body's object).
    virtual void OnTriggerEnter2D(Collider2D* other) {}
    virtual void OnTriggerStay2D(Collider2D* other) {}
    virtual void OnTriggerExit2D(Collider2D* other) {}
    virtual void OnCollisionEnter2D(const Collision2D& collision) {}
    virtual void OnCollisionStay2D(const Collision2D& collision) {}
    virtual void OnCollisionExit2D(const Collision2D& collision) {}

    // Timed routines owned by this component.
    CoroutineId StartCoroutine(Coroutine routine);
    void StopCoroutine(CoroutineId id);
    void StopAllCoroutines();

    // Delayed calls by name, on game time.
    void Invoke(std::string_view name, float delay, std::function<void()> fn);
    void InvokeRepeating(std::string_view name, float delay, float rate, std::function<void()> fn);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // Convenience lookups on the owning object.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Engine-side state.
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    bool destroyed() const { return destroyRequested_ || !IsAlive(); }

    // The per-frame and contact hooks a class has of its own (or from a base
    // below Component), as a mask; the world lists a component only for its
    // frame hooks, and physics calls only its contact hooks.
    enum HookBit : uint16_t {
        kFixedUpdateHook = 1,
        kUpdateHook = 2,
        kLateUpdateHook = 4,
        kTriggerEnterHook = 8,
        kTriggerStayHook = 16,
        kTriggerExitHook = 32,
        kCollisionEnterHook = 64,
        kCollisionStayHook = 128,
        kCollisionExitHook = 256,
        kAllHooks = 511
    };
    template <class T>
    static constexpr uint16_t OwnHooksOf();
    uint16_t ownHooks() const { return ownHooks_; }
    // Set where a component is made with its class known; one made elsewhere
    // keeps every hook.
    void SetOwnHooks(uint16_t mask) { ownHooks_ = mask; }

private:
    friend class GameObject;
    friend class World;
    friend struct TemplateBuilder;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable called and OnDisable not yet
    bool destroyRequested_ = false;
    bool pendingStart_ = false;
    uint16_t ownHooks_ = kAllHooks;
    size_t slot_ = static_cast<size_t>(-1);  // index in the world's update list
};

namespace detail {
// Whether T has a hook other than Component's. A class that declares none
// names Component's (`void (Component::*)(...)`); one declared anywhere
// between has another type. A hook redeclared private (or overloaded) cannot
// be named here, which is just as much an own one.
#define ENGINE_OWN_HOOK(NAME, ...)                                                        \
    template <class T>                                                                    \
    constexpr bool Own##NAME() {                                                          \
        if constexpr (requires { &T::NAME; })                                             \
            return !std::is_same_v<decltype(&T::NAME), void (Component::*)(__VA_ARGS__)>; \
        else                                                                              \
            return true;                                                                  \
    }
ENGINE_OWN_HOOK(FixedUpdate)
ENGINE_OWN_HOOK(Update)
ENGINE_OWN_HOOK(LateUpdate)
ENGINE_OWN_HOOK(OnTriggerEnter2D, Collider2D*)
ENGINE_OWN_HOOK(OnTriggerStay2D, Collider2D*)
ENGINE_OWN_HOOK(OnTriggerExit2D, Collider2D*)
ENGINE_OWN_HOOK(OnCollisionEnter2D, const Collision2D&)
ENGINE_OWN_HOOK(OnCollisionStay2D, const Collision2D&)
ENGINE_OWN_HOOK(OnCollisionExit2D, const Collision2D&)
#undef ENGINE_OWN_HOOK
}  // namespace detail

template <class T>
constexpr uint16_t Component::OwnHooksOf() {
    return (detail::OwnFixedUpdate<T>() ? kFixedUpdateHook : 0) | (detail::OwnUpdate<T>() ? kUpdateHook : 0) |
           (detail::OwnLateUpdate<T>() ? kLateUpdateHook : 0) |
           (detail::OwnOnTriggerEnter2D<T>() ? kTriggerEnterHook : 0) |
           (detail::OwnOnTriggerStay2D<T>() ? kTriggerStayHook : 0) |
           (detail::OwnOnTriggerExit2D<T>() ? kTriggerExitHook : 0) |
           (detail::OwnOnCollisionEnter2D<T>() ? kCollisionEnterHook : 0) |
           (detail::OwnOnCollisionStay2D<T>() ? kCollisionStayHook : 0) |
           (detail::OwnOnCollisionExit2D<T>() ? kCollisionExitHook : 0);
}

}  // namespace engine

// The template members above are defined in GameObject.h.
