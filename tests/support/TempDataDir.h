/*
 * Points PlayerPrefs at a randomly named temporary folder for as long as the object lives, then
 * closes the store before its folder setting is cleared and its files are deleted.
 */
#pragma once
// A fresh data folder for the preferences store, removed after the test.
#include <filesystem>
#include <random>
#include <string>

#include "engine/storage/PlayerPrefs.h"

class TempDataDir {
public:
    TempDataDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("kestrum-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
        engine::PlayerPrefs::SetDataDir(path_);
    }
    ~TempDataDir() {
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::SetDataDir({});
        // With an error code, a failed removal does not throw from the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
