#pragma once
// Shipped resources, loaded by path relative to the resources folder and
// without extension, as the game names them ("JSON/Static Data/static_gun_data").
// A path can never leave the resources folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Resources {
public:
    // Root folder; defaults to $GAME_RESOURCES_DIR, else the build's resources folder.
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    // False for absolute paths, "..", empty segments' escapes, backslashes and NUL.
    static bool IsSafePath(std::string_view path);

    // The file for `path` with the first extension of `exts` that exists
    // ("" = the path as given). Unsafe or missing: nullopt (unsafe paths log).
    static std::optional<std::filesystem::path> Find(std::string_view path, const std::vector<std::string>& exts);

    // Text resource: tries ".json", ".txt", then the path as given.
    // Missing: nullopt and a log line.
    static std::optional<std::string> LoadText(std::string_view path);
    // Like LoadText without the log line on a miss.
    static std::optional<std::string> TryLoadText(std::string_view path);

    // Parsed JSON text resource (entry order kept). Missing or invalid:
    // nullopt and a log line naming the path.
    static std::optional<nlohmann::ordered_json> LoadJson(std::string_view path);

    static bool Exists(std::string_view path, const std::vector<std::string>& exts);
};

}  // namespace engine
