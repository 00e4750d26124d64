#pragma once
// An enumeration value as log text: its member name, or its number when the
// value has no member (a bad number read from data).
#include <string>

#include "core/JsonIO.h"

template <class E>
std::string EnumText(E value) {
    if constexpr (HasEnumNames<E>::value) {
        if (const char* name = EnumToName(value)) return name;
    }
    return std::to_string(static_cast<long long>(value));
}
