#pragma once
// The table of the 16 stage-quest kinds.
#include <span>
#include <string_view>

#include "progression/StageQuestKind.h"

class StageQuestKinds {
public:
    StageQuestKinds() = delete;
    static std::span<const StageQuestKind> All();
    static const StageQuestKind* Find(std::string_view name);
};
