/*
 * Checks that resource lookups follow symbolic links but serve only what really lies under the
 * resources root. The fixture builds a temporary root with a sibling folder outside it, and points
 * the process-wide root there for the length of a test. Each test adds its links first and then
 * asks for paths without their extension; a refused path must come back empty and leave a line in
 * the log.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "support/TempFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The parent folders come first because a file stream doesn't create them. The temporary stream
// closes at the end of its statement, so the text is written out before a test reads it.
void WriteAll(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A resources folder beside a folder it must never reach into.
class ResourcesLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder.path().empty());
        base = folder.path();
        root = base / "resources";
        // Comparing paths as plain text would let this folder pass, since "resources-private"
        // begins with "resources".
        outside = base / "resources-private";  // shares the root's name as a prefix
        WriteAll(root / "JSON" / "inside.json", R"({"where": "inside"})");
        WriteAll(outside / "secret.json", R"({"where": "outside"})");
        WriteAll(outside / "secret.txt", "outside");
        // Read before the root is changed, as TearDown hands this value back.
        oldRoot = Resources::Root();
        Resources::SetRoot(root);
    }
    void TearDown() override { Resources::SetRoot(oldRoot); }
    TempFolder folder{"resources-test"};
    fs::path base, root, outside, oldRoot;
};

TEST_F(ResourcesLinkTest, ALinkLeadingOutOfTheFolderIsRefusedAndOneStayingInsideWorks) {
    std::error_code ec;
    // The error code is checked after each link because a link that was never made would also give
    // an empty result, and the refusals below would prove nothing.
    fs::create_directory_symlink(outside, root / "dirlink", ec);
    ASSERT_FALSE(ec) << ec.message();
    fs::create_symlink(outside / "secret.json", root / "filelink.json", ec);
    ASSERT_FALSE(ec) << ec.message();
    fs::create_directory_symlink("/etc", root / "etc", ec);
    ASSERT_FALSE(ec) << ec.message();
    fs::create_symlink(root / "JSON" / "inside.json", root / "alias.json", ec);
    ASSERT_FALSE(ec) << ec.message();
    // A relative target is resolved from the link's own folder, so "Data" leads to JSON under the
    // root.
    fs::create_directory_symlink("JSON", root / "Data", ec);  // relative, stays inside
    ASSERT_FALSE(ec) << ec.message();

    // The empty extension in the lists is there for "etc/passwd", a file without one.
    for (const char* escape : {"dirlink/secret", "filelink", "etc/passwd"}) {
        SCOPED_TRACE(escape);
        // A fresh capture for each path, so one path's rejection can't stand in for another's.
        LogCapture log;
        EXPECT_FALSE(Resources::TryLoadText(escape).has_value());
        EXPECT_FALSE(Resources::LoadJson(escape).has_value());
        EXPECT_FALSE(Resources::Find(escape, {".json", ".txt", ""}).has_value());
        EXPECT_FALSE(Resources::Exists(escape, {".json", ".txt", ""}));
        EXPECT_TRUE(log.Contains("Rejected path outside the resources folder"));
    }

    for (const char* inside : {"JSON/inside", "alias", "Data/inside"}) {
        SCOPED_TRACE(inside);
        auto j = Resources::LoadJson(inside);
        ASSERT_TRUE(j.has_value());
        EXPECT_EQ((*j)["where"], "inside");
        EXPECT_TRUE(Resources::Exists(inside, {".json"}));
        EXPECT_TRUE(Resources::Find(inside, {".json"}).has_value());
    }
}

TEST_F(ResourcesLinkTest, AResourcesFolderThatIsItselfALinkStillServesItsFiles) {
    std::error_code ec;
    fs::create_directory_symlink(root, base / "linked-root", ec);
    ASSERT_FALSE(ec) << ec.message();
    // The root has to be resolved as well: the file really lies under "resources", which would
    // look like outside when compared with the unresolved "linked-root".
    Resources::SetRoot(base / "linked-root");
    auto j = Resources::LoadJson("JSON/inside");
    ASSERT_TRUE(j.has_value());
    EXPECT_EQ((*j)["where"], "inside");
}

// Folders are resolved once; a file link in a folder already resolved must
// still be followed to where it leads.
TEST_F(ResourcesLinkTest, AFileLinkInAFolderAlreadyLookedIntoIsStillFollowed) {
    std::error_code ec;
    fs::create_symlink(outside / "secret.json", root / "JSON" / "leak.json", ec);
    ASSERT_FALSE(ec) << ec.message();
    // This load must come first: it gets the JSON folder resolved, so the lookups of "leak" meet a
    // folder already known.
    ASSERT_TRUE(Resources::LoadJson("JSON/inside").has_value());
    LogCapture log;
    EXPECT_FALSE(Resources::TryLoadText("JSON/leak").has_value());
    EXPECT_FALSE(Resources::Exists("JSON/leak", {".json"}));
    EXPECT_TRUE(log.Contains("Rejected path outside the resources folder"));
}

}  // namespace
