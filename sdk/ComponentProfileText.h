#pragma once
// The text rules of a profile value made of floats (vectors, rotations,
// rectangles): its components joined by "," (see ComponentText). Parts names
// the value's type and gives its components both ways:
//   using Type = ...;
//   static std::array<float, N> ToArray(const Type&);
//   static Type FromArray(const std::array<float, N>&);
// A change is a move of 1e-5 or more, unless Parts says `kExact`, where any
// component that differs is one.
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "sdk/ComponentText.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {

template <class Parts>
struct ComponentProfileText {
    using Type = typename Parts::Type;
    static constexpr size_t kCount = std::tuple_size_v<decltype(Parts::ToArray(std::declval<const Type&>()))>;

    static std::string Format(const Type& value) { return ComponentText::Join(Parts::ToArray(value)); }
    static std::optional<Type> Parse(std::string_view text) {
        auto c = ComponentText::Split<kCount>(text);
        if (!c) return std::nullopt;
        return Parts::FromArray(*c);
    }
    static bool Differs(const Type& a, const Type& b) {
        if constexpr (requires { Parts::kExact; })
            return Parts::ToArray(a) != Parts::ToArray(b);
        else
            return !ComponentText::Near(Parts::ToArray(a), Parts::ToArray(b));
    }
};

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
