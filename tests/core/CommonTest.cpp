/*
 * Checks through captured log output that the helpers fill numbered placeholders and stay silent
 * while their condition holds, and that a player search with no input field set logs nothing.
 */
#include <gtest/gtest.h>

#include "core/Common.h"
#include "core/DatabaseManager.h"
#include "engine/core/Log.h"

using namespace engine;

TEST(Common, FormatsAndLogsOnlyWhenAConditionFails) {
    LogCapture cap;
    Common::Log("Create singleton : {0}", std::string("Bus"));
    Common::Warning(true, "quiet");
    Common::Warning(false, "loud");
    // The null first argument is an absent context object, not the message; the placeholders count
    // from the text after it.
    Common::LogWarning(nullptr, "event : {0}, count {1}", std::string("GameStart"), 3);
    Common::Assert(true, "never");
    Common::Assert(false, "failed {0}", 7);
    EXPECT_TRUE(cap.Has(LogLevel::Info, "Create singleton : Bus"));
    EXPECT_FALSE(cap.Contains("quiet"));
    EXPECT_TRUE(cap.Has(LogLevel::Warning, "loud"));
    EXPECT_TRUE(cap.Has(LogLevel::Warning, "event : GameStart, count 3"));
    EXPECT_FALSE(cap.Contains("never"));
    EXPECT_TRUE(cap.Has(LogLevel::Error, "failed 7"));
}

TEST(DatabaseManager, SearchWithoutAFieldDoesNothing) {
    DatabaseManager m;
    LogCapture cap;
    m.SearchPlayerByName();
    EXPECT_TRUE(cap.Entries().empty());
}
