#pragma once
// The table of the 42 achievement kinds, read by the one counting machine.
#include <span>
#include <string_view>

#include "progression/AchievementKind.h"

class AchievementKinds {
public:
    AchievementKinds() = delete;
    static std::span<const AchievementKind> All();
    // The kind of that name, or nullptr.
    static const AchievementKind* Find(std::string_view name);
};
