/*
 * Loads stat assets by path and keeps each one in a process-wide map, so later calls return the
 * same object. Failures are logged and not stored, so the next request for that path tries the
 * file again.
 */
#include "data/StatAssetCache.h"

#include <unordered_map>

#include "core/DebugCustom.h"
#include "engine/core/Resources.h"

namespace {
// Keyed by asset family, resources folder and path: a test that points the
// resources elsewhere never sees another folder's assets.
std::unordered_map<std::string, std::shared_ptr<const void>>& Assets() {
    static std::unordered_map<std::string, std::shared_ptr<const void>> assets;
    return assets;
}
}  // namespace

std::string StatAssetCache::FormatPath(std::string_view format, std::initializer_list<int> args) {
    std::string out(format);
    int n = 0;
    for (int value : args) {
        const std::string mark = "{" + std::to_string(n++) + "}";
        const std::string text = std::to_string(value);
        // The search resumes after the inserted text, and every repeat of a mark is replaced:
        // ("a{0}_b{1}_c{0}", {3, 12}) gives "a3_b12_c3".
        for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + text.size()))
            out.replace(at, mark.size(), text);
    }
    return out;
}

void StatAssetCache::Clear() { Assets().clear(); }
size_t StatAssetCache::Count() { return Assets().size(); }

std::shared_ptr<const void> StatAssetCache::LoadErased(std::string_view path, const char* family, Factory make) {
    // The type name belongs in the key: Load casts the void pointer back to that type, so two
    // types must not share an entry.
    std::string key = family;
    key += '\n';
    key += engine::Resources::Root().string();
    key += '\n';
    key += path;
    auto& assets = Assets();
    if (auto it = assets.find(key); it != assets.end()) return it->second;

    auto text = engine::Resources::TryLoadText(path);
    if (!text) {
        DebugCustom::LogError("[LoadStatAsset] Missing asset=" + std::string(path));
        return nullptr;
    }
    std::string error;
    std::shared_ptr<const void> asset;
    try {
        asset = make(jsonio::ParseDocument(*text), &error);
    } catch (const std::exception& e) {
        error = e.what();
    }
    // Both failure routes meet here: make returned null with its message, or something in the try
    // block threw.
    if (!asset) {
        DebugCustom::LogError("[LoadStatAsset] Invalid asset=" + std::string(path) + ": " + error);
        return nullptr;
    }
    assets.emplace(std::move(key), asset);
    return asset;
}
