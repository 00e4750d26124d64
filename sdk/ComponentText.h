#pragma once
// Text of a fixed number of floats joined by "," (each as NumberText writes a
// float), and its reading: the first component is the text before the first
// ",", each next one the text up to the next ",", the last one the rest.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/NumberText.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {

class ComponentText {
public:
    template <size_t N>
    static std::string Join(const std::array<float, N>& values) {
        std::string text;
        for (size_t i = 0; i < N; ++i) {
            if (i) text += ',';
            text += NumberText::FormatFloat(values[i]);
        }
        return text;
    }

    template <size_t N>
    static std::optional<std::array<float, N>> Split(std::string_view text) {
        std::array<float, N> values{};
        for (size_t i = 0; i < N; ++i) {
            std::string_view piece = text;
            if (i + 1 < N) {
                size_t comma = text.find(',');
                if (comma == std::string_view::npos) return std::nullopt;
                piece = text.substr(0, comma);
                text.remove_prefix(comma + 1);
            }
            auto v = NumberText::ParseFloat(piece);
            if (!v) return std::nullopt;
            values[i] = *v;
        }
        return values;
    }

    // Approximate equality of vectors: closer than 1e-5.
    template <size_t N>
    static bool Near(const std::array<float, N>& a, const std::array<float, N>& b) {
        float sq = 0;
        for (size_t i = 0; i < N; ++i) sq += (a[i] - b[i]) * (a[i] - b[i]);
        return sq < 9.99999944e-11f;
    }
};

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
