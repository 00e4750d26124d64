#pragma once
// Ends the process, as a kill would, right before the N-th operation that
// changes a file on disk (a write, truncate or sync of any file SQLite opens,
// a journal deleted). Installed as the default VFS for its lifetime; meant for
// a forked child, whose parent then reads what was left on disk.
#include <sqlite3.h>
#include <unistd.h>

class SqliteKillSwitch {
public:
    static constexpr int kKilledStatus = 77;

    // killAt <= 0: never kills, only counts.
    explicit SqliteKillSwitch(int killAt) {
        State& s = S();
        if (!s.real) s.real = sqlite3_vfs_find(nullptr);
        s.killAt = killAt;
        s.count = 0;
        s.vfs = *s.real;
        s.vfs.zName = "kill-switch";
        s.vfs.szOsFile = static_cast<int>(sizeof(File)) + s.real->szOsFile;
        s.vfs.pAppData = nullptr;
        s.vfs.xOpen = &Open;
        s.vfs.xDelete = &Delete;
        sqlite3_vfs_register(&s.vfs, 1);
    }
    // A database still open through it keeps working: the VFS itself outlives the switch.
    ~SqliteKillSwitch() {
        sqlite3_vfs_unregister(&S().vfs);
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
        sqlite3_vfs* real = nullptr;
        int killAt = 0;
        int count = 0;
        int deletes = 0;
        sqlite3_vfs vfs{};
    };
    static State& S() {
        static State s;
        return s;
    }
    static void Step() {
        State& s = S();
        if (++s.count == s.killAt) _exit(kKilledStatus);
    }
    struct File {
        sqlite3_file base;
        sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static File* F(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        File* f = F(file);
        f->base.pMethods = nullptr;
        int rc = S().real->xOpen(S().real, name, f->Real(), flags, outFlags);
        if (f->Real()->pMethods) f->base.pMethods = &kMethods;
        return rc;
    }
    static int Delete(sqlite3_vfs*, const char* name, int syncDir) {
        Step();
        ++S().deletes;
        return S().real->xDelete(S().real, name, syncDir);
    }
    static int Close(sqlite3_file* f) { return F(f)->Real()->pMethods->xClose(F(f)->Real()); }
    static int Read(sqlite3_file* f, void* buf, int n, sqlite3_int64 off) {
        return F(f)->Real()->pMethods->xRead(F(f)->Real(), buf, n, off);
    }
    static int Write(sqlite3_file* f, const void* buf, int n, sqlite3_int64 off) {
        Step();
        return F(f)->Real()->pMethods->xWrite(F(f)->Real(), buf, n, off);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
        Step();
        return F(f)->Real()->pMethods->xTruncate(F(f)->Real(), size);
    }
    static int Sync(sqlite3_file* f, int flags) {
        Step();
        return F(f)->Real()->pMethods->xSync(F(f)->Real(), flags);
    }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size) {
        return F(f)->Real()->pMethods->xFileSize(F(f)->Real(), size);
    }
    static int Lock(sqlite3_file* f, int level) { return F(f)->Real()->pMethods->xLock(F(f)->Real(), level); }
    static int Unlock(sqlite3_file* f, int level) { return F(f)->Real()->pMethods->xUnlock(F(f)->Real(), level); }
    static int CheckReservedLock(sqlite3_file* f, int* out) {
        return F(f)->Real()->pMethods->xCheckReservedLock(F(f)->Real(), out);
    }
    static int FileControl(sqlite3_file* f, int op, void* arg) {
        return F(f)->Real()->pMethods->xFileControl(F(f)->Real(), op, arg);
    }
    static int SectorSize(sqlite3_file* f) { return F(f)->Real()->pMethods->xSectorSize(F(f)->Real()); }
    static int DeviceCharacteristics(sqlite3_file* f) {
        return F(f)->Real()->pMethods->xDeviceCharacteristics(F(f)->Real());
    }
    // Version 1: no shared memory or memory mapping, which a rollback journal needs not.
    static constexpr sqlite3_io_methods kMethods = {
        1,
        &Close,
        &Read,
        &Write,
        &Truncate,
        &Sync,
        &FileSize,
        &Lock,
        &Unlock,
        &CheckReservedLock,
        &FileControl,
        &SectorSize,
        &DeviceCharacteristics,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
    };
};
