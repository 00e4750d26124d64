#pragma once
// Difficulty of a campaign stage. Stored as a number; as a dictionary key by name.
#include <utility>

#include "core/JsonIO.h"

enum class Difficulty {
    Normal = 0,
    Hard = 1,
    Crazy = 2,
};

template <>
struct EnumNames<Difficulty> {
    static constexpr std::pair<Difficulty, const char*> values[] = {
        {Difficulty::Normal, "Normal"},
        {Difficulty::Hard, "Hard"},
        {Difficulty::Crazy, "Crazy"},
    };
};
