#include "engine/core/Resources.h"

#include "engine/core/JsonLimits.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/core/Log.h"

#ifndef GAME_RESOURCES_DIR
#define GAME_RESOURCES_DIR "resources"
#endif

namespace engine {
namespace fs = std::filesystem;

namespace {
fs::path& RootRef() {
    static fs::path root = [] {
        const char* env = std::getenv("GAME_RESOURCES_DIR");
        return fs::path(env && *env ? env : GAME_RESOURCES_DIR);
    }();
    return root;
}

std::optional<std::string> ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // Read at its size in one go; a file that is not what its size says
    // (a pipe, one growing) is read to its end instead.
    const std::streamoff size = in.tellg();
    if (size >= 0) {
        std::string text(static_cast<size_t>(size), '\0');
        in.seekg(0);
        if (in.read(text.data(), size) && in.peek() == std::char_traits<char>::eof()) return text;
        in.clear();
    }
    in.seekg(0);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The root's real location, worked out once per root (every lookup needs it;
// each asks the file system again for every link on the way). Null when the
// root cannot be resolved.
const fs::path* CanonicalRoot() {
    static fs::path of, real;
    static bool ok = false;
    if (of.empty() || of != RootRef()) {
        std::error_code ec;
        real = fs::canonical(RootRef(), ec);
        ok = !ec;
        of = ok ? RootRef() : fs::path();
    }
    return ok ? &real : nullptr;
}

// The real location of the file `p`: its folder's real location (worked out
// once per folder: resolving a path asks the file system once per part, and a
// folder holds many pictures) and its own name, unless the file itself is a
// link, which is followed all the way.
fs::path RealLocation(const fs::path& p, std::error_code& ec) {
    static std::unordered_map<std::string, fs::path> folders;
    static fs::path foldersUnder;
    if (foldersUnder != RootRef()) {
        folders.clear();
        foldersUnder = RootRef();
    }
    if (fs::is_symlink(fs::symlink_status(p, ec)) || ec || !p.has_filename()) return fs::canonical(p, ec);
    const fs::path folder = p.parent_path();
    auto it = folders.find(folder.native());
    if (it == folders.end()) {
        fs::path real = fs::canonical(folder.empty() ? fs::path(".") : folder, ec);
        if (ec) return {};
        it = folders.emplace(folder.native(), std::move(real)).first;
    }
    return it->second / p.filename();
}

// True when `inner` is `outer` or lies below it; both already canonical.
bool IsWithin(const fs::path& inner, const fs::path& outer) {
    auto o = outer.begin();
    auto i = inner.begin();
    for (; o != outer.end(); ++o, ++i)
        if (i == inner.end() || *i != *o) return false;
    return true;
}

// The existing regular file at `relative` under the root, if its real location
// (after every symlink) is still inside the root's real location. A link that
// leads out of the folder is refused like a ".." path.
std::optional<fs::path> ResolveInside(const std::string& relative, bool logEscape) {
    // Files found inside are remembered for the root: templates and sprites
    // are looked up again and again, and resolving every link of the path
    // asks the file system once per part. Still checked to be a file, as one
    // can go away.
    static std::unordered_map<std::string, fs::path> found;
    static fs::path foundUnder;
    if (foundUnder != RootRef()) {
        found.clear();
        foundUnder = RootRef();
    }
    std::error_code ec;
    if (auto it = found.find(relative); it != found.end()) {
        if (fs::is_regular_file(it->second, ec)) return it->second;
        found.erase(it);
    }
    const fs::path p = RootRef() / relative;
    if (!fs::is_regular_file(p, ec)) return std::nullopt;
    const fs::path real = RealLocation(p, ec);
    if (ec) return std::nullopt;
    const fs::path* root = CanonicalRoot();
    if (!root || !IsWithin(real, *root)) {
        if (logEscape) Log::Error("[Resources] Rejected path outside the resources folder=" + relative);
        return std::nullopt;
    }
    found.emplace(relative, p);
    return p;
}
}  // namespace

void Resources::SetRoot(const fs::path& root) { RootRef() = root; }
const fs::path& Resources::Root() { return RootRef(); }

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty()) return false;
    if (path.front() == '/' || path.front() == '~') return false;
    for (char c : path)
        if (c == '\\' || c == '\0') return false;
    if (path.size() >= 2 && path[1] == ':') return false;  // drive letters
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view seg = path.substr(start, end - start);
        if (seg == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<fs::path> Resources::Find(std::string_view path, const std::vector<std::string>& exts) {
    if (!IsSafePath(path)) {
        Log::Error("[Resources] Rejected path outside the resources folder=" + std::string(path));
        return std::nullopt;
    }
    for (const auto& ext : exts)
        if (auto p = ResolveInside(std::string(path) + ext, true)) return p;
    return std::nullopt;
}

bool Resources::Exists(std::string_view path, const std::vector<std::string>& exts) {
    if (!IsSafePath(path)) return false;
    for (const auto& ext : exts)
        if (ResolveInside(std::string(path) + ext, false)) return true;
    return false;
}

std::optional<std::string> Resources::TryLoadText(std::string_view path) {
    if (!IsSafePath(path)) {
        Log::Error("[Resources] Rejected path outside the resources folder=" + std::string(path));
        return std::nullopt;
    }
    for (const char* ext : {".json", ".txt", ""})
        if (auto p = ResolveInside(std::string(path) + ext, true)) return ReadFile(*p);
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto text = TryLoadText(path);
    if (!text && IsSafePath(path)) Log::Error("[Resources] Missing resource=" + std::string(path));
    return text;
}

std::optional<nlohmann::ordered_json> Resources::LoadJson(std::string_view path) {
    auto text = LoadText(path);
    if (!text) return std::nullopt;
    return JsonLimits::Parse(*text, path);
}

}  // namespace engine
