#pragma once
// Campaign map number (the part of a stage id before "."). There is no map 0.
#include <utility>

#include "core/JsonIO.h"

enum class MapType {
    Map_1_Desert = 1,
    Map_2_Lab = 2,
    Map_3_Jungle = 3,
    Map_4_Atlantis = 4,
};

template <>
struct EnumNames<MapType> {
    static constexpr std::pair<MapType, const char*> values[] = {
        {MapType::Map_1_Desert, "Map_1_Desert"},
        {MapType::Map_2_Lab, "Map_2_Lab"},
        {MapType::Map_3_Jungle, "Map_3_Jungle"},
        {MapType::Map_4_Atlantis, "Map_4_Atlantis"},
    };
};
