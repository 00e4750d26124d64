#pragma once
// Makes SQLite fail on one file as the system would when the file cannot be
// opened or read (no permission, no free descriptor, a failing disk), while it
// stays intact on disk. Installed as the default VFS for its lifetime, so the
// code under test opens its database as usual. Works for any user, root
// included, where file permissions block nothing.
#include <string>

#include "SqliteVfsShim.h"

class SqliteFaultInjector {
public:
    enum class Fault { None, OpenFails, ReadFails };

    explicit SqliteFaultInjector(std::string path) {
        S().path = std::move(path);
        S().fault = Fault::None;
        SqliteVfsShim::Hooks h;
        h.isTarget = [](const char* name) { return S().path == name; };
        h.open = [] { return S().fault == Fault::OpenFails ? SQLITE_CANTOPEN : SQLITE_OK; };
        h.read = [] { return S().fault == Fault::ReadFails ? SQLITE_IOERR_READ : SQLITE_OK; };
        SqliteVfsShim::Install("fault-injector", h);
    }
    ~SqliteFaultInjector() {
        SqliteVfsShim::Uninstall();
        S().fault = Fault::None;
    }
    SqliteFaultInjector(const SqliteFaultInjector&) = delete;
    SqliteFaultInjector& operator=(const SqliteFaultInjector&) = delete;

    void Set(Fault fault) { S().fault = fault; }

private:
    struct State {
        std::string path;
        Fault fault = Fault::None;
    };
    static State& S() {
        static State s;
        return s;
    }
};
