/*
 * Gives the process one preferences store, opened on demand, and works out the folder it lives in.
 * The calls that take a key, and DeleteAll, go through Store, which opens the file at first use
 * and again after Close or SetDataDir. One State object holds the store, the opened flag and the
 * chosen folder.
 */
#include "engine/storage/PlayerPrefs.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
// Names of the per-user folder under the platform's preference root.
constexpr const char* kPrefOrg = "Kestrum";
constexpr const char* kPrefApp = "Kestrum";

struct State {
    PrefsStore store;
    bool opened = false;
    fs::path dataDir;  // from SetDataDir
};
State& S() {
    static State s;
    return s;
}

fs::path ResolveDataDir() {
    if (!S().dataDir.empty()) return S().dataDir;
    const char* env = std::getenv(PlayerPrefs::kDataDirVariable);
    // A variable that is set but empty counts as not set.
    if (env && *env) return fs::path(env);
    char* pref = SDL_GetPrefPath(kPrefOrg, kPrefApp);
    if (!pref) return {};
    fs::path dir(pref);
    // dir holds its own copy by now; the string came from SDL and goes back to SDL.
    SDL_free(pref);
    return dir;
}
}  // namespace

void PlayerPrefs::SetDataDir(const fs::path& dir) {
    if (S().opened) {
        // Flush has to come first, because Close drops pending changes.
        S().store.Flush();
        S().store.Close();
        S().opened = false;
    }
    S().dataDir = dir;
}

fs::path PlayerPrefs::DataDir() { return ResolveDataDir(); }

fs::path PlayerPrefs::StorePath() {
    fs::path dir = ResolveDataDir();
    return dir.empty() ? fs::path() : dir / kFileName;
}

PrefsStore& PlayerPrefs::Store() {
    State& s = S();
    if (!s.opened) {
        // Set before the attempt and kept when it fails, so a bad folder is tried and logged once,
        // not at every access; the store then works from memory.
        s.opened = true;
        fs::path path = StorePath();
        if (path.empty()) {
            s.store.Close();
            Log::Error(std::string("[PlayerPrefs] No data folder, values are kept in memory only=") + SDL_GetError());
        } else {
            s.store.Open(path);
        }
    }
    return s.store;
}

void PlayerPrefs::Close() {
    S().store.Close();
    // Makes the next Store call resolve the folder again and reload from disk.
    S().opened = false;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
void PlayerPrefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
// Nothing to write when the store was never opened.
bool PlayerPrefs::Save() { return S().opened ? S().store.Flush() : true; }

}  // namespace engine
