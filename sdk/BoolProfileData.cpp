/*
 * Maps a bool to one of two fixed words and back, giving nullopt for any other text so that an
 * unreadable entry is not mistaken for false.
 */
#include "sdk/BoolProfileData.h"

#include "sdk/NumberText.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {
namespace {
// Only `a` is folded, and only its ASCII letters, so `b` must be passed in lower case.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != b[i]) return false;
    }
    return true;
}
}  // namespace

std::string BoolProfileText::Format(const bool& value) { return value ? "True" : "False"; }

std::optional<bool> BoolProfileText::Parse(std::string_view text) {
    text = NumberText::Trim(text);
    if (EqualsIgnoreCase(text, "true")) return true;
    if (EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
