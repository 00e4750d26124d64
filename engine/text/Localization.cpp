/*
 * Finds texts by term in per-language tables read from JSON, and tells listeners and components
 * when the current language changes. One State object holds the tables, the current language and
 * the listeners. Lookups go through TableFor, which loads a table on first use and drops them all
 * when the resources root changes. SetCurrentLanguage checks the name against the folders on disk,
 * stores it and then runs Notify.
 */
#include "engine/text/Localization.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/text/LanguageListener.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

struct State {
    std::string current = Localization::kEnglish;
    std::map<std::string, Table, std::less<>> tables;
    fs::path tablesRoot;  // resources root the tables were read from
    // Language and term pairs already reported as not found.
    std::set<std::pair<std::string, std::string>> logged;
    std::vector<std::pair<int, std::function<void()>>> listeners;
    int nextId = 1;
};
State& S() {
    static State s;
    return s;
}

// The name becomes one folder of a path, so a slash is refused here and the remaining checks are
// left to IsSafePath.
bool IsLanguageName(std::string_view lang) {
    return !lang.empty() && lang.find('/') == std::string_view::npos &&
           Resources::IsSafePath(std::string(Localization::kFolder) + "/" + std::string(lang));
}

Table LoadTable(const std::string& lang) {
    Table table;
    std::error_code ec;
    fs::path dir = Resources::Root() / Localization::kFolder / lang;
    std::vector<std::string> stems;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json")
            stems.push_back(entry.path().stem().string());
    }
    // Directory order is unspecified. Sorting fixes which file wins a duplicate term: if a.json
    // and b.json both define it, b.json does.
    std::sort(stems.begin(), stems.end());
    if (stems.empty()) Log::Warning("[Localization] No term files for the language=" + lang);
    for (const auto& stem : stems) {
        std::string path = std::string(Localization::kFolder) + "/" + lang + "/" + stem;
        auto json = Resources::LoadJson(path);
        if (!json) continue;  // logged by Resources
        if (!json->is_object()) {
            Log::Error("[Localization] Not a table of terms=" + path);
            continue;
        }
        for (const auto& [term, text] : json->items()) {
            if (!text.is_string()) {
                Log::Error("[Localization] Text of a term is not a text in " + path + "=" + term);
                continue;
            }
            auto [it, added] = table.emplace(term, text.get<std::string>());
            // emplace keeps the first text, so a different later one is copied over by hand; an
            // identical repeat passes silently.
            if (!added && it->second != text.get<std::string>()) {
                Log::Warning("[Localization] Term defined twice in " + lang + ", " + path + " wins=" + term);
                it->second = text.get<std::string>();
            }
        }
    }
    return table;
}

// The reference survives the loading of other languages, as map nodes do not move, but not a
// changed root or Reload, which clear the map.
const Table& TableFor(std::string_view lang) {
    auto& s = S();
    if (s.tablesRoot != Resources::Root()) {
        s.tables.clear();
        s.tablesRoot = Resources::Root();
    }
    auto it = s.tables.find(lang);
    if (it == s.tables.end()) {
        std::string name(lang);
        // An unusable name gets an empty table in the cache, so its lookups miss without reading
        // the disk.
        it = s.tables.emplace(name, IsLanguageName(lang) ? LoadTable(name) : Table{}).first;
    }
    return it->second;
}

// Works on a copy of the list but looks each id up in the live one before its call: a listener
// removed by an earlier one is skipped, and one added meanwhile waits for the next change.
void Notify() {
    auto& s = S();
    auto listeners = s.listeners;  // a listener may add or remove listeners
    for (auto& [id, fn] : listeners) {
        // Captured by name: clang 14 cannot capture a structured binding.
        bool stillThere =
            std::any_of(s.listeners.begin(), s.listeners.end(), [key = id](auto& p) { return p.first == key; });
        if (stillThere && fn) fn();
    }
    // Components are gathered before any is called, because a callback may change the object list
    // being walked. Each is tested again just before its own call, as an earlier callback may have
    // destroyed or disabled it.
    std::vector<std::pair<Ref<Component>, LanguageListener*>> targets;
    for (const auto& go : World::Get().objects()) {
        if (go->destroyRequested() || !go->activeInHierarchy()) continue;
        for (const auto& c : go->components())
            if (auto* l = dynamic_cast<LanguageListener*>(c.get()); l && c->enabled() && !c->destroyed())
                targets.emplace_back(Ref<Component>(c.get()), l);
    }
    for (auto& [ref, l] : targets)
        if (ref && ref->isActiveAndEnabled()) l->OnLanguageChanged();
}

}  // namespace

const std::string& Localization::CurrentLanguage() { return S().current; }

bool Localization::SetCurrentLanguage(std::string_view language) {
    auto& s = S();
    // Tested before the folders are read, so naming the current language succeeds even when it has
    // no folder.
    if (language == s.current) return true;
    auto langs = Languages();
    if (std::find(langs.begin(), langs.end(), language) == langs.end()) {
        Log::Warning("[Localization] No terms for that language, kept " + s.current + "=" + std::string(language));
        return false;
    }
    s.current = std::string(language);
    // Runs after the new language is stored, so listeners that ask for translations already get
    // the new texts.
    Notify();
    return true;
}

std::vector<std::string> Localization::Languages() {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(Resources::Root() / kFolder, ec))
        if (entry.is_directory(ec) && IsLanguageName(entry.path().filename().string()))
            out.push_back(entry.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

std::string Localization::DeviceLanguage() {
    if (Application::isHeadless) return kEnglish;
    std::string lang = kEnglish;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // Only the first, most preferred locale counts: a list of en, then fa gives English. SDL
        // ends the list with a null language, hence the null test.
        if (locales[0].language && std::string_view(locales[0].language) == "fa") lang = kPersian;
        SDL_free(locales);
    }
    return lang;
}

bool Localization::TryGetTranslation(std::string_view term, std::string& text) {
    const Table& t = TableFor(S().current);
    auto it = t.find(term);
    // On a miss the caller's text stays untouched and, unlike in GetTranslation, nothing is
    // logged.
    if (it == t.end() || it->second.empty()) return false;
    text = it->second;
    return true;
}

std::string Localization::GetTranslation(std::string_view term) { return GetTranslation(term, S().current); }

std::string Localization::GetTranslation(std::string_view term, std::string_view language) {
    if (term.empty()) return {};
    const Table& t = TableFor(language);
    auto it = t.find(term);
    if (it != t.end() && !it->second.empty()) return it->second;
    if (S().logged.emplace(std::string(language), std::string(term)).second)
        Log::Warning("[Localization] Term not found in " + std::string(language) + "=" + std::string(term));
    return std::string(term);
}

int Localization::AddLanguageChangedListener(std::function<void()> fn) {
    auto& s = S();
    // Ids count up instead of reusing freed ones, so removing an old id a second time leaves newer
    // listeners alone.
    int id = s.nextId++;
    s.listeners.emplace_back(id, std::move(fn));
    return id;
}

void Localization::RemoveLanguageChangedListener(int id) {
    auto& v = S().listeners;
    v.erase(std::remove_if(v.begin(), v.end(), [id](auto& p) { return p.first == id; }), v.end());
}

void Localization::Reload() {
    S().tables.clear();
    S().logged.clear();
}

}  // namespace engine
