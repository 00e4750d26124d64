#pragma once
// Last-in-first-out store of inactive objects of one kind. New() hands out the
// most recently stored object, or nothing: the caller then creates one from
// its template. Store() takes one back.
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
    void Store(T* obj) {
        if (obj) stack_.push_back(obj);
    }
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
