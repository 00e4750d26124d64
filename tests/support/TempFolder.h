#pragma once
// A fresh folder of its own under the system's temporary folder, removed with
// everything in it when the holder goes. The tests and benchmarks that need
// files of their own (a data folder, a resources folder) make them here.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

class TempFolder {
public:
    // Named `stem`-XXXXXX; path() is empty when the folder cannot be made.
    explicit TempFolder(std::string_view stem = "kestrum-test") {
        std::string tmpl = (std::filesystem::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
        if (::mkdtemp(tmpl.data()) != nullptr) path_ = tmpl;
    }
    ~TempFolder() {
        if (path_.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
