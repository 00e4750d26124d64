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
            if (asleep_ > 0 && obj->transform()->parent() == holder_) {
                --asleep_;
                obj->transform()->SetParent(wakeParent_, false);
            }
        }
        return obj;
    }
    // `obj` sits, active itself, under the inactive `holder`; it wakes under
    // `wakeParent` (nullptr: at the root) when handed out.
    bool StoreAsleep(T* obj, engine::Transform* holder, engine::Transform* wakeParent) {
        if (!Store(obj)) return false;
        holder_ = holder;
        wakeParent_ = wakeParent;
        ++asleep_;
        return true;
    }
    size_t AsleepCount() const { return asleep_; }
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
    size_t asleep_ = 0;
    engine::Transform* holder_ = nullptr;
    engine::Transform* wakeParent_ = nullptr;
};
