#pragma once
// The process-wide preferences store, opened on first use.
//
// The file is "prefs.sqlite3" in the data folder: the folder given to
// SetDataDir (the app passes --data-dir), else $GAME_DATA_DIR, else the
// platform's per-user preference folder. Tests always set a temporary folder.
//
// Writes stay in memory until Save; the engine calls Save when the
// application is paused and when it quits.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/PrefsStore.h"

namespace engine {

class PlayerPrefs {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";
    static constexpr const char* kDataDirVariable = "GAME_DATA_DIR";

    // Chooses the data folder; an empty path goes back to the default choice.
    // An open store is saved and closed first; the next call opens the new one.
    static void SetDataDir(const std::filesystem::path& dir);
    // The folder in use or to be used; empty when none could be found.
    static std::filesystem::path DataDir();
    static std::filesystem::path StorePath();

    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the pending changes to disk in one transaction; false on failure
    // (logged; the changes stay pending).
    static bool Save();

    // The store itself, opened if it is not yet.
    static PrefsStore& Store();
    // Closes the store without saving (pending changes are dropped); the next
    // call opens it again from disk.
    static void Close();
};

}  // namespace engine
