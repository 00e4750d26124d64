#pragma once
// Last-in-first-out store of inactive objects of one kind. New() hands out the
// most recently stored object, or nothing: the caller then creates one from
// its template. Store() takes one back; an object already held is refused,
// so a double put-away can never hand one object to two users.
#include <algorithm>
#include <cstddef>
#include <vector>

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
        return obj;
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
};
