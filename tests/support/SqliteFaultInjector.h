#pragma once
// Makes SQLite fail on one file as the system would when the file cannot be
// opened or read (no permission, no free descriptor, a failing disk), while it
// stays intact on disk. Installed as the default VFS for its lifetime, so the
// code under test opens its database as usual. Works for any user, root
// included, where file permissions block nothing.
#include <sqlite3.h>

#include <cstring>
#include <string>

class SqliteFaultInjector {
public:
    enum class Fault { None, OpenFails, ReadFails };

    explicit SqliteFaultInjector(std::string path) {
        State& s = S();
        s.real = sqlite3_vfs_find(nullptr);
        s.path = std::move(path);
        s.fault = Fault::None;
        vfs_ = *s.real;
        vfs_.zName = "fault-injector";
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + s.real->szOsFile;
        vfs_.pAppData = nullptr;
        vfs_.xOpen = &Open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~SqliteFaultInjector() {
        sqlite3_vfs_unregister(&vfs_);
        S().fault = Fault::None;
    }
    SqliteFaultInjector(const SqliteFaultInjector&) = delete;
    SqliteFaultInjector& operator=(const SqliteFaultInjector&) = delete;

    void Set(Fault fault) { S().fault = fault; }

private:
    struct State {
        sqlite3_vfs* real = nullptr;
        std::string path;
        Fault fault = Fault::None;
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

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        File* f = F(file);
        f->base.pMethods = nullptr;
        f->target = name && S().path == name;
        if (f->target && S().fault == Fault::OpenFails) return SQLITE_CANTOPEN;
        int rc = S().real->xOpen(S().real, name, f->Real(), flags, outFlags);
        if (f->Real()->pMethods) f->base.pMethods = &kMethods;
        return rc;
    }
    static int Close(sqlite3_file* f) { return F(f)->Real()->pMethods->xClose(F(f)->Real()); }
    static int Read(sqlite3_file* f, void* buf, int n, sqlite3_int64 off) {
        if (F(f)->target && S().fault == Fault::ReadFails) return SQLITE_IOERR_READ;
        return F(f)->Real()->pMethods->xRead(F(f)->Real(), buf, n, off);
    }
    static int Write(sqlite3_file* f, const void* buf, int n, sqlite3_int64 off) {
        return F(f)->Real()->pMethods->xWrite(F(f)->Real(), buf, n, off);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
        return F(f)->Real()->pMethods->xTruncate(F(f)->Real(), size);
    }
    static int Sync(sqlite3_file* f, int flags) { return F(f)->Real()->pMethods->xSync(F(f)->Real(), flags); }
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

    sqlite3_vfs vfs_{};
};
