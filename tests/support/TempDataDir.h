#pragma once
// A fresh data folder for the preferences store, removed after the test.
#include <filesystem>
#include <string_view>

#include "engine/storage/PlayerPrefs.h"
#include "tests/support/TempFolder.h"

class TempDataDir {
public:
    explicit TempDataDir(std::string_view stem = "kestrum-test") : folder_(stem) {
        engine::PlayerPrefs::SetDataDir(folder_.path());
    }
    ~TempDataDir() {
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::SetDataDir({});
    }
    const std::filesystem::path& path() const { return folder_.path(); }

private:
    TempFolder folder_;
};
