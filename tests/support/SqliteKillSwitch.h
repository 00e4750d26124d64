#pragma once
// Ends the process, as a kill would, right before the N-th operation that
// changes a file on disk (a write, truncate or sync of any file SQLite opens,
// a journal deleted). Installed as the default VFS for its lifetime; meant for
// a forked child, whose parent then reads what was left on disk.
#include <unistd.h>

#include "SqliteVfsShim.h"

class SqliteKillSwitch {
public:
    static constexpr int kKilledStatus = 77;

    // killAt <= 0: never kills, only counts.
    explicit SqliteKillSwitch(int killAt) {
        S().killAt = killAt;
        S().count = 0;
        SqliteVfsShim::Hooks h;
        h.change = [](bool isDelete) {
            State& s = S();
            if (++s.count == s.killAt) _exit(kKilledStatus);
            if (isDelete) ++s.deletes;
        };
        SqliteVfsShim::Install("kill-switch", h);
    }
    // A database still open through it keeps working: the VFS itself outlives the switch.
    ~SqliteKillSwitch() {
        SqliteVfsShim::Uninstall();
        S().killAt = 0;
    }
    SqliteKillSwitch(const SqliteKillSwitch&) = delete;
    SqliteKillSwitch& operator=(const SqliteKillSwitch&) = delete;

    // Kills before the n-th change from now on (in the forked child).
    static void KillAt(int n) {
        S().killAt = n;
        S().count = 0;
    }
    // The operations that changed a file so far.
    static int Count() { return S().count; }
    // Journals deleted so far: with a rollback journal, one per transaction committed.
    static int Commits() { return S().deletes; }

private:
    struct State {
        int killAt = 0;
        int count = 0;
        int deletes = 0;
    };
    static State& S() {
        static State s;
        return s;
    }
};
