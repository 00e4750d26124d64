/*
 * Fills a fixed array from the front, with count_ marking where the valid entries end.
 */
#include "battle/DebuffList.h"

#include "core/DebugCustom.h"

// Goes through Add, so a fifth item is logged and dropped while the first four stay.
DebuffList::DebuffList(std::initializer_list<DebuffData> items) {
    for (const auto& d : items) Add(d);
}

bool DebuffList::Add(const DebuffData& debuff) {
    if (count_ >= kCapacity) {
        DebugCustom::LogError("[DebuffList] Too many debuffs on one hit, dropped type=" +
                              std::to_string(static_cast<int>(debuff.type)));
        return false;
    }
    items_[count_++] = debuff;
    return true;
}

bool DebuffList::Contains(DebuffType type) const {
    for (const auto& d : *this)
        if (d.type == type) return true;
    return false;
}
