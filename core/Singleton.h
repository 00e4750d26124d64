#pragma once
// Base of the scene services reached through a shared Instance(). The cached
// instance is refreshed lazily: a destroyed one counts as none, so after a
// scene load the next read finds (or creates) the new scene's.
//
//   class CameraFollow : public Singleton<CameraFollow> { ... };
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        if (instance_) return instance_.get();
        if (T* found = engine::World::Get().FindObjectOfType<T>()) {
            instance_ = found;
            return found;
        }
        auto* go = engine::GameObject::Create(TypeNameOf());
        T* created = go->AddComponent<T>();
        instance_ = created;
        return created;
    }
    // Whether one is in the world: found (and kept) even when nothing asked
    // for it yet, so a call the game must make never hangs on an earlier
    // Instance(). Never makes one.
    static bool Exists() {
        if (instance_) return true;
        if (T* found = engine::World::Get().FindObjectOfType<T>()) {
            instance_ = found;
            return true;
        }
        return false;
    }
    static void Reset() { instance_.reset(); }

protected:
    // Name of the object created for the type; derived classes can override
    // through a static `kSingletonName`.
    static std::string TypeNameOf() {
        if constexpr (requires { T::kSingletonName; })
            return T::kSingletonName;
        else
            return DemangledName();
    }

private:
    static std::string DemangledName();
    static inline engine::Ref<T> instance_;
};

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

template <class T>
std::string Singleton<T>::DemangledName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                             std::free);
    std::string name = status == 0 && d ? std::string(d.get()) : std::string(typeid(T).name());
    // The object is named after the class alone, without its namespace.
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}
