/*
 * Checks that a log capture holds the lines written during its own lifetime, and that paths which
 * could lead out of the resource folder are refused both by the path check and by the loader.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

using namespace engine;

TEST(Log, CaptureSeesLinesInOrderAndStopsWhenGone) {
    {
        LogCapture cap;
        Log::Info("one");
        Log::Error("two");
        ASSERT_EQ(cap.Entries().size(), 2u);
        EXPECT_TRUE(cap.Has(LogLevel::Error, "two"));
        EXPECT_EQ(cap.Count(LogLevel::Info), 1u);
    }
    // The first capture ended with its block, and its two lines must not show up in a new one.
    LogCapture later;
    EXPECT_TRUE(later.Entries().empty());
}

TEST(Resources, PathsThatLeaveTheFolderAreRejected) {
    struct Case {
        const char* path;
        bool safe;
    } cases[] = {
        {"JSON/Static Data/static_gun_data", true},
        {"Map/1.1", true},
        {"a..b/c", true},
        {"../etc/passwd", false},
        {"JSON/../../x", false},
        {"/etc/passwd", false},
        {"..", false},
        {"a\\b", false},
        {"", false},
        {"C:/x", false},
    };
    // Two dots count only as a whole path part: a..b/c passes, JSON/../../x does not.
    for (const auto& c : cases) EXPECT_EQ(Resources::IsSafePath(c.path), c.safe) << c.path;
    LogCapture cap;
    EXPECT_FALSE(Resources::LoadText("../CMakeLists.txt").has_value());
    EXPECT_TRUE(cap.Contains("Rejected path"));
}
