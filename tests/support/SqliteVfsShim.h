#pragma once
// A default SQLite VFS that passes every call to the real one, with hooks a
// test sets to fail an open or a read of one file, or to see each operation
// that changes a file. The shim itself lives in static storage, so a database
// opened through it keeps working after it is uninstalled.
#include <sqlite3.h>

class SqliteVfsShim {
public:
    struct Hooks {
        // Is this the file the test aims at (its reads and opens may fail)?
        bool (*isTarget)(const char* name) = nullptr;
        // Not SQLITE_OK: the open or read fails with that code.
        int (*open)() = nullptr;
        int (*read)() = nullptr;
        // Before each write, truncate, sync or delete of any file.
        void (*change)(bool isDelete) = nullptr;
    };

    static void Install(const char* name, Hooks hooks) {
        State& s = S();
        if (!s.real) s.real = sqlite3_vfs_find(nullptr);
        s.hooks = hooks;
        s.vfs = *s.real;
        s.vfs.zName = name;
        s.vfs.szOsFile = static_cast<int>(sizeof(File)) + s.real->szOsFile;
        s.vfs.pAppData = nullptr;
        s.vfs.xOpen = &Open;
        s.vfs.xDelete = &Delete;
        sqlite3_vfs_register(&s.vfs, 1);
    }
    static void Uninstall() {
        sqlite3_vfs_unregister(&S().vfs);
        S().hooks = Hooks{};
    }

private:
    struct State {
        sqlite3_vfs* real = nullptr;
        Hooks hooks;
        sqlite3_vfs vfs{};
    };
    static State& S() {
        static State s;
        return s;
    }
    // Our file wraps the real one, which follows it in the same allocation.
    struct File {
        sqlite3_file base;
        bool target;
        sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static File* F(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
    static sqlite3_file* R(sqlite3_file* f) { return F(f)->Real(); }
    static void Changed(bool isDelete = false) {
        if (S().hooks.change) S().hooks.change(isDelete);
    }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        File* f = F(file);
        f->base.pMethods = nullptr;
        f->target = name && S().hooks.isTarget && S().hooks.isTarget(name);
        if (f->target && S().hooks.open)
            if (int rc = S().hooks.open(); rc != SQLITE_OK) return rc;
        int rc = S().real->xOpen(S().real, name, f->Real(), flags, outFlags);
        if (f->Real()->pMethods) f->base.pMethods = &kMethods;
        return rc;
    }
    static int Delete(sqlite3_vfs*, const char* name, int syncDir) {
        Changed(true);
        return S().real->xDelete(S().real, name, syncDir);
    }
    static int Close(sqlite3_file* f) { return R(f)->pMethods->xClose(R(f)); }
    static int Read(sqlite3_file* f, void* buf, int n, sqlite3_int64 off) {
        if (F(f)->target && S().hooks.read)
            if (int rc = S().hooks.read(); rc != SQLITE_OK) return rc;
        return R(f)->pMethods->xRead(R(f), buf, n, off);
    }
    static int Write(sqlite3_file* f, const void* buf, int n, sqlite3_int64 off) {
        Changed();
        return R(f)->pMethods->xWrite(R(f), buf, n, off);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
        Changed();
        return R(f)->pMethods->xTruncate(R(f), size);
    }
    static int Sync(sqlite3_file* f, int flags) {
        Changed();
        return R(f)->pMethods->xSync(R(f), flags);
    }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size) { return R(f)->pMethods->xFileSize(R(f), size); }
    static int Lock(sqlite3_file* f, int level) { return R(f)->pMethods->xLock(R(f), level); }
    static int Unlock(sqlite3_file* f, int level) { return R(f)->pMethods->xUnlock(R(f), level); }
    static int CheckReservedLock(sqlite3_file* f, int* out) { return R(f)->pMethods->xCheckReservedLock(R(f), out); }
    static int FileControl(sqlite3_file* f, int op, void* arg) { return R(f)->pMethods->xFileControl(R(f), op, arg); }
    static int SectorSize(sqlite3_file* f) { return R(f)->pMethods->xSectorSize(R(f)); }
    static int DeviceCharacteristics(sqlite3_file* f) { return R(f)->pMethods->xDeviceCharacteristics(R(f)); }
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
