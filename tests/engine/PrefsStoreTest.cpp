/*
 * Checks that saved preferences survive what can happen to their file: damage, missing
 * permissions, failing I/O and a process killed in mid-write. PrefsStore keeps changes in memory,
 * where reads see them at once, and Flush carries them to an SQLite file; closing without a flush
 * drops them. Tests therefore write, leave the scope or call Close, and open the same path again
 * to see what reached the disk. A damaged file is moved aside under a numbered name, while one
 * that merely cannot be read now stays in place. PlayerPrefs is a static front to one such store,
 * so its tests must close it and reset its folder.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefsStore.h"
#include "support/SqliteFaultInjector.h"
#include "support/TempFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Reads in binary so that comparisons are byte for byte. A file that cannot be opened gives an
// empty string.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

fs::path Corrupt(const fs::path& store, int n) {
    fs::path p = store;
    // The += adds to the file name itself, whereas / would start a folder below it. The result is
    // the store's full name, then the suffix, then the number.
    p += PrefsStore::kCorruptSuffix + std::to_string(n);
    return p;
}

class PrefsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An empty path would make the store's name relative, and the test would work in the
        // current directory. The fatal assert stops it here.
        ASSERT_FALSE(folder.path().empty());
        dir = folder.path();
        path = dir / "prefs.sqlite3";
    }

    // Keys of the shapes the game uses: enciphered tags full of "+", "/", "="
    // and ".", and texts that would break a statement built by splicing.
    static std::vector<std::string> AwkwardKeys() {
        // An empty key and one of more than 2000 bytes are valid too and must come back under
        // exactly the same name.
        return {
            "efe7e7b2d080e78a897d1066a86dd7ce.vwCn882GiZ+HBtWRS0tv2SAkg0QD9004dceb6cbAbIY=",
            "a'); DROP TABLE prefs; --",
            "with \"quotes\" and ? and ?1 and :name",
            std::string(2000, 'k').append("/+=."),
            "Act.1 Normal",
            "",
            "Persian \u0645\u0631\u062d\u0644\u0647",
        };
    }

    TempFolder folder{"prefs-test"};
    fs::path dir;
    fs::path path;
};

TEST_F(PrefsStoreTest, FlushedValuesSurviveAReopenAndUnflushedOnesDoNot) {
    const auto keys = AwkwardKeys();
    {
        PrefsStore s;
        ASSERT_TRUE(s.Open(path));
        EXPECT_EQ(s.Count(), 0u);
        EXPECT_EQ(s.GetString("missing"), "");
        EXPECT_EQ(s.GetInt("missing", 42), 42);
        for (size_t i = 0; i < keys.size(); ++i) s.SetString(keys[i], "text " + std::to_string(i));
        s.SetInt("int", -7);
        s.SetInt("int max", 2147483647);
        s.SetString("kind changes", "was text");
        s.SetInt("kind changes", 5);
        // The length of 3 is needed, because a string built from the literal alone would end at
        // the NUL. It checks that the store keeps the length of a text and does not stop at its
        // first zero byte.
        s.SetString("text with NUL", std::string("a\0b", 3));
        ASSERT_TRUE(s.Flush());
        EXPECT_FALSE(s.HasUnsavedChanges());

        // These are the three kinds of pending change: a new key, an overwrite and a deletion. The
        // scope ends without a flush, so after reopening the key must be absent, "int" must be -7
        // again and keys[0] must be back.
        s.SetString("never flushed", "x");
        s.SetInt("int", 99);
        s.DeleteKey(keys[0]);
    }
    PrefsStore s;
    ASSERT_TRUE(s.Open(path));
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_TRUE(s.HasKey(keys[i])) << i;
        EXPECT_EQ(s.GetString(keys[i]), "text " + std::to_string(i)) << i;
    }
    EXPECT_EQ(s.GetInt("int"), -7);
    EXPECT_EQ(s.GetInt("int max"), 2147483647);
    EXPECT_EQ(s.GetInt("kind changes"), 5);
    EXPECT_EQ(s.GetString("kind changes", "dflt"), "dflt");  // an integer is not a text
    // The kinds are kept apart in this direction too: a text asked for as an integer gives the
    // caller's default.
    EXPECT_EQ(s.GetInt("text with NUL", 3), 3);
    EXPECT_EQ(s.GetString("text with NUL"), std::string("a\0b", 3));
    EXPECT_FALSE(s.HasKey("never flushed"));
}

TEST_F(PrefsStoreTest, DeletionsReachTheFileOnlyAtFlush) {
    {
        PrefsStore s;
        ASSERT_TRUE(s.Open(path));
        s.SetString("a", "1");
        s.SetString("b", "2");
        s.SetInt("c", 3);
        ASSERT_TRUE(s.Flush());
        // The wipe shows in memory immediately, but the file keeps its three entries because the
        // scope ends before a flush.
        s.DeleteAll();
        EXPECT_FALSE(s.HasKey("a"));
        EXPECT_EQ(s.Count(), 0u);
    }
    {
        PrefsStore s;  // DeleteAll was never flushed
        ASSERT_TRUE(s.Open(path));
        EXPECT_EQ(s.Count(), 3u);
        s.DeleteKey("b");
        // The order of pending changes counts. The wipe must not swallow what is set after it, and
        // of set, delete and set again on "d" the last one wins.
        s.DeleteAll();
        s.SetString("d", "4");  // written after the wipe, so it stays
        s.DeleteKey("d");
        s.SetString("d", "5");
        ASSERT_TRUE(s.Flush());
    }
    PrefsStore s;
    ASSERT_TRUE(s.Open(path));
    EXPECT_EQ(s.Count(), 1u);
    EXPECT_EQ(s.GetString("d"), "5");
    s.DeleteKey("d");
    ASSERT_TRUE(s.Flush());
    // Closing first makes the reopened store read from the file, so the count of 0 proves that the
    // deletion was written.
    s.Close();
    ASSERT_TRUE(s.Open(path));
    EXPECT_EQ(s.Count(), 0u);
}

TEST_F(PrefsStoreTest, AFileThatIsNoStoreIsMovedAsideAndAnEmptyStoreStarts) {
    // A real store to damage.
    {
        PrefsStore s;
        ASSERT_TRUE(s.Open(path));
        // 300 values of 100 bytes make a file of several pages, which leaves room to damage the
        // middle and keep the start.
        for (int i = 0; i < 300; ++i) s.SetString("key" + std::to_string(i), std::string(100, 'v'));
        ASSERT_TRUE(s.Flush());
    }
    const std::string good = ReadAll(path);
    ASSERT_GT(good.size(), 8192u);

    std::string pageScribbled = good;
    // Bytes 4104 to 8191 are overwritten and the first 4096 stay valid. The file still begins like
    // a good database, so looking at its header is not enough to find the damage.
    for (size_t i = 4096 + 8; i < 8192; ++i) pageScribbled[i] = static_cast<char>(i * 7);

    auto foreignDatabase = [&](const fs::path& p) {
        // The old store has to go first, or SQLite would open it and add the foreign table to it.
        // The result is a sound database with the wrong contents, which an integrity check alone
        // would accept.
        fs::remove(p);
        sqlite3* db = nullptr;
        sqlite3_open(p.c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    };

    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"text file", [&] { WriteAll(path, std::string(5000, 'x').append("not a database")); }},
        {"half of a store", [&] { WriteAll(path, good.substr(0, good.size() / 2)); }},
        {"scribbled page", [&] { WriteAll(path, pageScribbled); }},
        {"another program's database", [&] { foreignDatabase(path); }},
        {"garbage with a stale journal",
         [&] {
             // The journal must be cleared away with the bad file. SQLite looks for a journal by
             // the database's name and could otherwise apply this one to the new store.
             WriteAll(path, std::string(3000, '\x5a'));
             WriteAll(fs::path(path.string() + "-journal"), good.substr(0, 4096));
         }},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        const std::string bad = ReadAll(path);
        // Files moved aside earlier stay where they are, so the case with number n must end up
        // under suffix n.
        ++n;
        LogCapture log;
        {
            PrefsStore s;
            // Open succeeds in spite of the damage, since a new empty store has taken the file's
            // place.
            ASSERT_TRUE(s.Open(path));
            EXPECT_EQ(s.Count(), 0u);
            s.SetString("fresh", c.name);
            ASSERT_TRUE(s.Flush());
        }
        EXPECT_TRUE(log.Contains("moved aside"));
        EXPECT_EQ(ReadAll(Corrupt(path, n)), bad) << "the bad file is kept as it was";
        EXPECT_FALSE(fs::exists(path.string() + "-journal"));
        PrefsStore s;
        ASSERT_TRUE(s.Open(path));
        // A count of 1 shows that nothing of the 300 old keys leaked into the new store.
        EXPECT_EQ(s.Count(), 1u);
        EXPECT_EQ(s.GetString("fresh"), c.name);
    }
    for (int i = 1; i <= n; ++i) EXPECT_TRUE(fs::exists(Corrupt(path, i))) << i;
}

TEST_F(PrefsStoreTest, AnEmptyFileBecomesAStoreInPlace) {
    // SQLite treats a file of length zero as a new database, so it is neither damaged nor foreign
    // and no copy is set aside.
    WriteAll(path, "");
    PrefsStore s;
    ASSERT_TRUE(s.Open(path));
    s.SetInt("a", 1);
    EXPECT_TRUE(s.Flush());
    EXPECT_FALSE(fs::exists(Corrupt(path, 1)));
}

TEST_F(PrefsStoreTest, WithoutAUsableFileTheStoreWorksInMemoryAndFlushSaysSo) {
    WriteAll(dir / "file", "a plain file where the data folder should be");
    LogCapture log;
    PrefsStore s;
    // The parent of this path is a plain file, so neither the folder nor the store can be created
    // there. The store must still hold values in memory and must not harm that file.
    EXPECT_FALSE(s.Open(dir / "file" / "prefs.sqlite3"));
    EXPECT_FALSE(s.IsOpen());
    s.SetString("k", "v");
    EXPECT_EQ(s.GetString("k"), "v");
    EXPECT_FALSE(s.Flush());
    // A second failing flush must fail as well. Had the first one dropped the pending changes,
    // this one could report success with nothing to write.
    EXPECT_FALSE(s.Flush());
    EXPECT_TRUE(s.HasUnsavedChanges());
    EXPECT_GE(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(ReadAll(dir / "file"), "a plain file where the data folder should be");
}

// Takes every free file descriptor of the process until Release.
class DescriptorHog {
public:
    void Fill() {
        getrlimit(RLIMIT_NOFILE, &old_);
        rlimit low = old_;
        if (low.rlim_cur > 512) low.rlim_cur = 512;  // keeps the filling short
        setrlimit(RLIMIT_NOFILE, &low);
        // Duplicates of stderr take up free descriptors until dup returns -1 at the limit. After
        // that, opening a file in this process fails.
        for (int fd; (fd = dup(2)) >= 0;) fds_.push_back(fd);
    }
    void Release() {
        for (int fd : fds_) close(fd);
        fds_.clear();
        setrlimit(RLIMIT_NOFILE, &old_);
    }
    ~DescriptorHog() { Release(); }

private:
    rlimit old_{};
    std::vector<int> fds_;
};

// A valid store that cannot be opened or read right now is no bad store: it
// must stay where it is, unchanged, and be found again once the cause is gone.
TEST_F(PrefsStoreTest, AStoreThatCannotBeOpenedOrReadIsLeftAloneAndFoundLater) {
    path = fs::canonical(dir) / "prefs.sqlite3";  // the name SQLite hands its file layer
    SqliteFaultInjector inject(path.string());
    DescriptorHog hog;
    bool permissionsBlock = false;

    // A cause makes the store unusable and remove undoes it. In between, the file's contents are
    // untouched, which is what sets these cases apart from a damaged file.
    struct Case {
        const char* name;
        std::function<void()> cause, remove;
    };
    const Case cases[] = {
        {"no read permission",
         [&] {
             chmod(path.c_str(), 0);
             // Root reads whatever the mode says: then this case proves nothing.
             permissionsBlock = !std::ifstream(path).is_open();
         },
         [&] { chmod(path.c_str(), 0644); }},
        {"cannot be opened", [&] { inject.Set(SqliteFaultInjector::Fault::OpenFails); },
         [&] { inject.Set(SqliteFaultInjector::Fault::None); }},
        {"an I/O error while reading", [&] { inject.Set(SqliteFaultInjector::Fault::ReadFails); },
         [&] { inject.Set(SqliteFaultInjector::Fault::None); }},
        {"no free file descriptor", [&] { hog.Fill(); }, [&] { hog.Release(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            PrefsStore s;
            ASSERT_TRUE(s.Open(path));
            s.SetString("progress", "level 7");
            s.SetInt("coins", 1234);
            ASSERT_TRUE(s.Flush());
        }
        const std::string before = ReadAll(path);

        LogCapture log;
        // The results are kept and checked after the cause is gone. Reading files for the checks
        // needs permissions and descriptors itself, and a fatal assert here would leave the cause
        // in force. Starting from true, a value that was not set would fail the checks.
        bool opened = true, flushed = true, isOpen = true;
        c.cause();
        {
            PrefsStore s;
            opened = s.Open(path);
            isOpen = s.IsOpen();
            // What a new player would write: it must never reach the file.
            s.DeleteAll();
            s.SetString("progress", "level 1");
            flushed = s.Flush();
        }
        c.remove();
        // The skip comes after remove, so the file's mode is restored before the next case opens
        // it.
        if (std::string(c.name) == "no read permission" && !permissionsBlock) continue;

        EXPECT_FALSE(opened);
        EXPECT_FALSE(isOpen);
        EXPECT_FALSE(flushed);
        EXPECT_TRUE(log.Contains("left untouched"));
        EXPECT_FALSE(log.Contains("moved aside"));
        EXPECT_FALSE(fs::exists(Corrupt(path, 1)));
        EXPECT_EQ(ReadAll(path), before);

        PrefsStore s;
        // The old progress is back, so neither the wipe nor "level 1" from the blocked session was
        // written later.
        ASSERT_TRUE(s.Open(path));
        EXPECT_EQ(s.GetString("progress"), "level 7");
        EXPECT_EQ(s.GetInt("coins"), 1234);
    }
}

TEST_F(PrefsStoreTest, AFailedFlushIsReportedAndItsChangesStayPending) {
    PrefsStore s;
    ASSERT_TRUE(s.Open(path));
    s.SetString("k", "v");
    // On Linux the open database file stays usable through its descriptor after deletion. Creating
    // a journal beside it needs the folder, so the commit fails.
    fs::remove_all(dir);  // the journal can no longer be created
    LogCapture log;
    EXPECT_FALSE(s.Flush());
    EXPECT_TRUE(s.HasUnsavedChanges());
    EXPECT_EQ(s.GetString("k"), "v");
    EXPECT_TRUE(log.Contains("[PrefsStore.Flush]"));
}

// A child process flushes generation after generation (every key rewritten
// each time) and is killed at an arbitrary moment. The file must then open as
// a whole generation: the last one the child saw completed, or the one whose
// commit finished just before the kill but was not yet reported.
TEST_F(PrefsStoreTest, AProcessKilledDuringFlushesLeavesTheLastCompletedFlush) {
    // With values of about 140 bytes, one generation is some 20 kB. A flush thus changes several
    // pages, and a kill can fall between two of them.
    constexpr int kKeys = 150;
    // The value follows from generation and key alone, so the parent can work out what a whole
    // generation looks like without being sent the data.
    auto valueOf = [](int generation, int key) {
        return "generation " + std::to_string(generation) + " key " + std::to_string(key) + std::string(120, '.');
    };
    // The fixed seed repeats the delays from run to run, though where a kill lands still depends
    // on the machine's timing.
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> delayMs(2, 40);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int rounds = 0, cutShort = 0, lastGeneration = 0;

    for (; rounds < 16 && std::chrono::steady_clock::now() < deadline; ++rounds) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            alarm(20);  // never outlives a test run that went wrong
            Log::SetConsole(false);
            PrefsStore s;
            if (!s.Open(path)) _exit(2);
            // Counting resumes from what the file holds, so each round builds on the store that
            // the previous kill left behind. The child leaves this loop only by _exit or a signal
            // and so never returns into the test runner.
            for (int g = s.GetInt("generation", 0) + 1;; ++g) {
                s.SetInt("generation", g);
                for (int k = 0; k < kKeys; ++k) s.SetString("key " + std::to_string(k), valueOf(g, k));
                if (!s.Flush()) _exit(3);
                // The number is sent after Flush has returned, so a reported generation is already
                // committed. A kill between the two calls leaves a commit that was not reported.
                if (write(fds[1], &g, sizeof g) != sizeof g) _exit(4);
            }
        }
        // Once the parent has dropped its copy of the write end, the child's death closes the
        // pipe. Reads then see the end of the data instead of waiting.
        close(fds[1]);

        int reported = lastGeneration;
        // Takes at most one number per call. It returns false on a timeout, on an error and at the
        // end of the pipe, which is what ends the draining loop below.
        auto readReports = [&](int timeoutMs) {
            pollfd p{fds[0], POLLIN, 0};
            if (poll(&p, 1, timeoutMs) <= 0) return false;
            int g = 0;
            ssize_t n = read(fds[0], &g, sizeof g);
            if (n != static_cast<ssize_t>(sizeof g)) return false;
            reported = g;
            return true;
        };
        // Let at least one flush complete, then kill at a random moment.
        ASSERT_TRUE(readReports(10000)) << "the child never completed a flush";
        // The parent keeps reading while it waits. A full pipe would block the child in write, and
        // the kill would no longer fall into a flush.
        const auto killAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs(rng));
        while (std::chrono::steady_clock::now() < killAt) readReports(1);
        // SIGKILL cannot be caught, so no destructor and no SQLite cleanup runs in the child.
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exited by itself with " << WEXITSTATUS(status);
        // Reports sent just before the kill are still in the pipe. Without draining them, reported
        // would be too old and the comparison below would fail.
        while (readReports(0)) {
        }
        close(fds[0]);

        // A journal that is not empty means a transaction was open at the kill. This must be
        // checked before Open, because SQLite rolls the journal back and removes it.
        if (fs::exists(path.string() + "-journal") && fs::file_size(path.string() + "-journal") > 0) ++cutShort;

        PrefsStore s;
        ASSERT_TRUE(s.Open(path));
        const int g = s.GetInt("generation", -1);
        // If 12 was the last report, the file may hold 12 or 13. Finding 11 would mean a completed
        // flush was lost, and 14 cannot occur because 13 is reported before 14 begins.
        EXPECT_TRUE(g == reported || g == reported + 1) << "stored " << g << ", last reported " << reported;
        int wrong = 0;
        for (int k = 0; k < kKeys; ++k)
            if (s.GetString("key " + std::to_string(k)) != valueOf(g, k)) ++wrong;
        EXPECT_EQ(wrong, 0) << "keys from another generation after round " << rounds;
        EXPECT_FALSE(fs::exists(Corrupt(path, 1)));
        lastGeneration = g;
    }
    // The time budget may end the loop early on a slow machine, but fewer than four kills would
    // prove too little.
    EXPECT_GE(rounds, 4);
    // Most kills land inside a flush; the file must have been repaired then.
    EXPECT_GE(cutShort, 1) << "no kill interrupted a flush in " << rounds << " rounds";
    RecordProperty("rounds", rounds);
    RecordProperty("killedInsideAFlush", cutShort);
}

class PlayerPrefsTest : public PrefsStoreTest {
protected:
    void TearDown() override {
        // PlayerPrefs is static and outlives the fixture. It has to let go of its file before the
        // temporary folder is destroyed, and the empty folder clears the choice for the next test.
        PlayerPrefs::Close();
        PlayerPrefs::SetDataDir({});
        PrefsStoreTest::TearDown();
    }
};

TEST_F(PlayerPrefsTest, TheFacadeUsesTheChosenFolderAndSavesOnRequest) {
    PlayerPrefs::SetDataDir(dir / "data");
    EXPECT_EQ(PlayerPrefs::StorePath(), dir / "data" / "prefs.sqlite3");
    PlayerPrefs::SetString("RewardedVideoPoints", "x");
    PlayerPrefs::SetInt("Act.1 Normal", 3);
    EXPECT_TRUE(PlayerPrefs::HasKey("Act.1 Normal"));
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("unsaved", 1);
    PlayerPrefs::Close();  // as a crash would: nothing more reaches the disk

    // No explicit open is needed after Close: the next access loads the store again from the
    // chosen folder.
    EXPECT_EQ(PlayerPrefs::GetInt("Act.1 Normal"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("RewardedVideoPoints"), "x");
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
    PlayerPrefs::DeleteKey("RewardedVideoPoints");
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("Act.1 Normal"));

    // Changing the folder saves the open store first.
    PlayerPrefs::SetInt("kept", 1);
    // The switch writes both deletions and "kept" to the old folder. That is why the count there
    // is 1 at the end, although Save was not called after the deletions.
    PlayerPrefs::SetDataDir(dir / "other");
    EXPECT_FALSE(PlayerPrefs::HasKey("kept"));
    PlayerPrefs::SetDataDir(dir / "data");
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
    EXPECT_EQ(PlayerPrefs::Store().Count(), 1u);
}

TEST_F(PlayerPrefsTest, WithoutAChosenFolderTheEnvironmentVariableIsUsed) {
    const char* old = std::getenv(PlayerPrefs::kDataDirVariable);
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    std::string saved = old ? old : "";
    setenv(PlayerPrefs::kDataDirVariable, (dir / "env").c_str(), 1);
    // An empty folder means that none is chosen, which is when the environment variable applies.
    PlayerPrefs::SetDataDir({});
    EXPECT_EQ(PlayerPrefs::DataDir(), dir / "env");
    PlayerPrefs::SetInt("a", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(fs::exists(dir / "env" / "prefs.sqlite3"));
    PlayerPrefs::Close();
    // A variable that was unset is removed again and not set to an empty text, so later tests see
    // the environment as it was.
    if (old)
        setenv(PlayerPrefs::kDataDirVariable, saved.c_str(), 1);
    else
        unsetenv(PlayerPrefs::kDataDirVariable);
}

}  // namespace
