#pragma once
// Term tables per language: resources/Localization/<Language>/*.json, each a
// flat JSON object term -> text; the files of a folder are merged (in file
// name order). The current language starts as "English".
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Localization {
public:
    static constexpr const char* kEnglish = "English";
    static constexpr const char* kPersian = "Persian";
    static constexpr const char* kFolder = "Localization";

    static const std::string& CurrentLanguage();
    // A language without a folder of terms is refused (false, logged) and the
    // current one stays. A change notifies the listeners; setting the current
    // language again does not.
    static bool SetCurrentLanguage(std::string_view language);
    // The languages that have a folder, sorted.
    static std::vector<std::string> Languages();
    // "Persian" when the device's preferred language is Persian, else
    // "English" (always "English" headless).
    static std::string DeviceLanguage();

    // The text of a term in the current language. A term that is missing or
    // has an empty text comes back as the term itself, logged once per term
    // and language.
    static std::string GetTranslation(std::string_view term);
    static bool TryGetTranslation(std::string_view term, std::string& text);
    static std::string GetTranslation(std::string_view term, std::string_view language);

    // Run after every language change, in the order added.
    static int AddLanguageChangedListener(std::function<void()> fn);
    static void RemoveLanguageChangedListener(int id);

    // Drops the loaded tables (read again on next use) and the "logged once"
    // memory; the current language and the listeners stay.
    static void Reload();
};

}  // namespace engine
