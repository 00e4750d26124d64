#pragma once
// The debuffs of one hit: a few at most, kept inline so that a hit record is
// copied without touching the heap (every victim works on its own copy).
#include <array>
#include <cstddef>
#include <initializer_list>

#include "battle/DebuffData.h"

class DebuffList {
public:
    static constexpr size_t kCapacity = 4;

    DebuffList() = default;
    DebuffList(std::initializer_list<DebuffData> items);

    // False (and logged) when the list is full: the debuff is dropped.
    bool Add(const DebuffData& debuff);
    void Clear() { count_ = 0; }
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const DebuffData& operator[](size_t i) const { return items_[i]; }
    DebuffData& operator[](size_t i) { return items_[i]; }
    const DebuffData* begin() const { return items_.data(); }
    const DebuffData* end() const { return items_.data() + count_; }
    DebuffData* begin() { return items_.data(); }
    DebuffData* end() { return items_.data() + count_; }
    bool Contains(DebuffType type) const;

private:
    std::array<DebuffData, kCapacity> items_{};
    size_t count_ = 0;
};
