// The include rule: every quoted #include in the game's and the engine's
// sources names a file of the same floor or of a floor below it, as declared
// in docs/floors.txt.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// One layer of the include stack. `dir` is relative to the source root with forward slashes, and
// `below` holds only the floors named directly; those further down are found by Reachable.
struct Floor {
    std::string name;
    std::string dir;
    std::vector<std::string> below;
};

// Each line holds a name, a folder and the names of the floors below, parted by blanks, with "-"
// for none. The line "core core engine" gives the floor core in folder core above engine. A file
// that can't be opened gives an empty list and no error, so callers have to check for that where
// it matters.
std::vector<Floor> ReadFloors(const fs::path& file) {
    std::vector<Floor> floors;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        Floor f;
        words >> f.name >> f.dir;
        for (std::string w; words >> w;)
            if (w != "-") f.below.push_back(w);
        floors.push_back(f);
    }
    return floors;
}

// The floor of a path relative to the root: the deepest floor folder holding it.
const Floor* FloorOf(const std::vector<Floor>& floors, const std::string& rel) {
    // Points into `floors`, so the result is good only while that vector lives unchanged; null
    // means no floor holds the path.
    const Floor* best = nullptr;
    // The added slash keeps a folder "core" from claiming "corelib/A.h", and rfind from position 0
    // matches only at the start. With floors at "engine" and "engine/ui", the path
    // "engine/ui/UI.h" goes to the second, whose folder name is longer.
    for (const auto& f : floors)
        if (rel.rfind(f.dir + "/", 0) == 0 && (!best || f.dir.size() > best->dir.size())) best = &f;
    return best;
}

// Gathers every floor that `name` may include from, itself among them, which is what lets files of
// one floor include each other. A name that no floor declares stays in the result but leads no
// further.
std::set<std::string> Reachable(const std::vector<Floor>& floors, const std::string& name) {
    std::map<std::string, const Floor*> byName;
    for (const auto& f : floors) byName[f.name] = &f;
    std::set<std::string> seen;
    std::vector<std::string> todo{name};
    while (!todo.empty()) {
        std::string n = todo.back();
        todo.pop_back();
        // A floor reached by two ways is expanded once, and a cycle in the declarations still
        // ends.
        if (!seen.insert(n).second) continue;
        if (auto it = byName.find(n); it != byName.end())
            for (const auto& b : it->second->below) todo.push_back(b);
    }
    return seen;
}

// Every include that breaks the stack, as "file: includes target (floor a may not reach floor b)".
std::vector<std::string> Violations(const fs::path& root, const std::vector<Floor>& floors) {
    std::vector<std::string> out;
    // Anchored at the line's start, so an include behind // is not matched, and angle-bracket
    // includes are left out. Blanks around the # are allowed, and the group captures the path
    // between the quotes.
    static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::set<std::string> tops;
    // Floors may share a top folder: "engine/core" and "engine/ui" both give "engine", and the set
    // has that tree walked once. Without a slash, find returns npos and the whole name is kept.
    for (const auto& f : floors) tops.insert(f.dir.substr(0, f.dir.find('/')));
    for (const auto& top : tops) {
        // The directory iterator throws on a folder that doesn't exist, and a declared floor need
        // not have one.
        if (!fs::exists(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            if (!entry.is_regular_file()) continue;
            const auto ext = entry.path().extension();
            if (ext != ".h" && ext != ".cpp") continue;
            // The generic form uses forward slashes on every platform, as the prefixes in FloorOf
            // need.
            const std::string rel = fs::relative(entry.path(), root).generic_string();
            const Floor* from = FloorOf(floors, rel);
            // A file on no floor has no rule to break here; Homeless is the one that reports it.
            if (!from) continue;
            const auto allowed = Reachable(floors, from->name);
            std::ifstream in(entry.path());
            std::string line;
            while (std::getline(in, line)) {
                std::smatch m;
                if (!std::regex_search(line, m, kInclude)) continue;
                const std::string target = m[1];
                if (!fs::exists(root / target)) continue;  // not a project path
                const Floor* to = FloorOf(floors, target);
                if (to && !allowed.count(to->name))
                    out.push_back(rel + ": includes " + target + " (" + from->name + " may not reach " + to->name +
                                  ")");
            }
        }
    }
    return out;
}

// An output stream doesn't create folders, so they are made first. The temporary stream closes at
// the end of its statement, so the text is on disk before a scan reads it.
void Write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

}  // namespace

TEST(FloorsTest, EveryIncludeGoesDownTheDeclaredStack) {
    const fs::path root = GAME_SOURCE_DIR;
    const auto floors = ReadFloors(root / "docs/floors.txt");
    // With an empty list Violations would walk no folder, and the test would pass without having
    // checked anything.
    ASSERT_GE(floors.size(), 10u) << "docs/floors.txt is missing or empty";
    std::set<std::string> names;
    for (const auto& f : floors) {
        // A floor's own name is added only after its list is checked, so naming itself or a later
        // floor fails. This order also rules out cycles in the file.
        for (const auto& b : f.below)
            EXPECT_TRUE(names.count(b)) << f.name << " names " << b << " before it is declared";
        names.insert(f.name);
    }
    const auto bad = Violations(root, floors);
    std::string list;
    for (const auto& v : bad) list += "\n  " + v;
    EXPECT_TRUE(bad.empty()) << bad.size() << " includes against the stack:" << list;
}

TEST(FloorsTest, UpwardSidewaysAndEngineToGameIncludesAreCaught) {
    const TempFolder folder("floors-test");
    // An empty path would make the files below land relative to the working directory.
    ASSERT_FALSE(folder.path().empty());
    const fs::path root = folder.path();
    // A small stack with a fork: left and right both stand on ui and may not see each other, while
    // top reaches them all.
    const std::vector<Floor> floors = {
        {"engine", "engine", {}}, {"core", "core", {"engine"}}, {"ui", "ui", {"core"}},
        {"left", "left", {"ui"}}, {"right", "right", {"ui"}},   {"top", "top", {"left", "right"}},
    };
    Write(root / "engine/E.h", "#pragma once\n");
    Write(root / "engine/Bad.cpp", "#include \"core/C.h\"\n");  // engine reaching the game
    Write(root / "core/C.h", "#include \"engine/E.h\"\n#include <vector>\n");
    Write(root / "core/Up.cpp", "#include \"ui/U.h\"\n");  // upward
    Write(root / "ui/U.h", "#include \"core/C.h\"\n");
    Write(root / "left/L.h", "#include \"right/R.h\"\n");  // sideways
    // The direct include of engine is allowed although right names only ui, because engine is
    // reached through ui and core.
    Write(root / "right/R.h", "#include \"ui/U.h\"\n#include \"engine/E.h\"\n");
    // missing/X.h doesn't exist under the root, so it is passed over and adds no entry to the
    // expected list.
    Write(root / "top/T.cpp", "#include \"left/L.h\"\n#include \"right/R.h\"\n#include \"missing/X.h\"\n");

    auto bad = Violations(root, floors);
    // Directory iteration has no fixed order, so the list is sorted before it is compared.
    std::sort(bad.begin(), bad.end());
    EXPECT_EQ(bad, (std::vector<std::string>{
                       "core/Up.cpp: includes ui/U.h (core may not reach ui)",
                       "engine/Bad.cpp: includes core/C.h (engine may not reach core)",
                       "left/L.h: includes right/R.h (left may not reach right)",
                   }));
}

namespace {

// Source files (.h, .cpp) of the tree that no floor holds; tests, benchmarks,
// tools and build folders are not part of the stack.
std::vector<std::string> Homeless(const fs::path& root, const std::vector<Floor>& floors) {
    static const std::set<std::string> kOutside = {"tests", "bench", "tools", ".git", ".ci", "resources"};
    std::vector<std::string> out;
    // A plain iterator loop, because disable_recursion_pending has to be called on the iterator
    // itself.
    auto it = fs::recursive_directory_iterator(root);
    for (; it != fs::recursive_directory_iterator(); ++it) {
        const std::string rel = fs::relative(it->path(), root).generic_string();
        if (it->is_directory()) {
            const std::string top = rel.substr(0, rel.find('/'));
            // Only the first part of the path counts: "build-asan/gen.cpp" is skipped by its
            // prefix, while a folder "core/tests" would still be searched.
            if (kOutside.count(top) || top.rfind("build", 0) == 0) it.disable_recursion_pending();
            continue;
        }
        const auto ext = it->path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        if (!FloorOf(floors, rel)) out.push_back(rel);
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

TEST(FloorsTest, EverySourceFileBelongsToAFloor) {
    const fs::path root = GAME_SOURCE_DIR;
    // No size check is needed here: with an empty floor list every source file would be reported
    // and the test would fail.
    const auto bad = Homeless(root, ReadFloors(root / "docs/floors.txt"));
    std::string list;
    for (const auto& v : bad) list += "\n  " + v;
    EXPECT_TRUE(bad.empty()) << bad.size() << " source files outside every floor:" << list;
}

TEST(FloorsTest, AFileOutsideEveryFloorIsFound) {
    const TempFolder folder("floors-homeless");
    ASSERT_FALSE(folder.path().empty());
    const fs::path root = folder.path();
    const std::vector<Floor> floors = {{"engine", "engine", {}}, {"core", "core", {"engine"}}};
    // The files can be empty, since Homeless judges paths and never opens a file.
    Write(root / "engine/E.h", "");
    Write(root / "core/C.cpp", "");
    Write(root / "stray/S.cpp", "");  // a new folder nobody declared
    Write(root / "tests/core/CTest.cpp", "");
    Write(root / "bench/B.cpp", "");
    Write(root / "build-asan/gen.cpp", "");
    EXPECT_EQ(Homeless(root, floors), (std::vector<std::string>{"stray/S.cpp"}));
}
