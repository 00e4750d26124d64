#pragma once
// Last-in-first-out store of inactive objects of one kind. New() hands out the
// most recently stored object, or nothing: the caller then creates one from
// its template. Store() takes one back; an object already held is refused,
// so a double put-away can never hand one object to two users.
// Objects can also be stored asleep (StoreAsleep): built ahead under an
// inactive holder and never woken. New() moves such an object to the parent
// it would have been built under, which wakes it there as building it then
// would have, so a battle that takes one plays as if it had built it.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

// The inactive object that asleep pooled objects wait under (set by the
// scene's pools while they exist).
struct PoolSleep {
    inline static engine::Transform* holder = nullptr;
};

template <class T>
class ObjectPooling {
public:
    explicit ObjectPooling(size_t initialBufferSize = 8) : initial_(initialBufferSize) {
        stack_.reserve(initialBufferSize);
    }

    T* New() {
        if (stack_.empty()) return nullptr;
        T* obj = stack_.back();
        stack_.pop_back();
        if constexpr (requires { obj->transform(); }) {
            if (PoolSleep::holder && obj->transform()->parent() == PoolSleep::holder) {
                engine::World::Get().Renew(obj->gameObject());
                obj->transform()->SetParent(wakeParent_, false);
            }
        }
        return obj;
    }
    // `obj` sits, active itself, under PoolSleep::holder; it wakes under
    // `wakeParent` (nullptr, as for a plain Store: at the root) when handed out.
    bool StoreAsleep(T* obj, engine::Transform* wakeParent) {
        if (!Store(obj)) return false;
        wakeParent_ = wakeParent;
        return true;
    }
    bool Store(T* obj) {
        if (!obj || Contains(obj)) return false;
        stack_.push_back(obj);
        return true;
    }
    bool Contains(const T* obj) const { return std::find(stack_.begin(), stack_.end(), obj) != stack_.end(); }
    size_t Count() const { return stack_.size(); }
    // Drops objects beyond the initial size and shrinks the storage.
    void Clean() {
        while (stack_.size() > initial_) stack_.pop_back();
        stack_.shrink_to_fit();
    }

private:
    size_t initial_;
    std::vector<T*> stack_;
    engine::Transform* wakeParent_ = nullptr;
};
