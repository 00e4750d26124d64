#pragma once
// A throw-away resources folder for one test: files are written under a fresh
// temporary directory, which becomes the resources root until the object dies.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/JsonIO.h"
#include "engine/core/Resources.h"

class WeaponTestResources {
public:
    WeaponTestResources() : oldRoot_(engine::Resources::Root()) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "weapon-data-test-XXXXXX").string();
        if (::mkdtemp(tmpl.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
        root_ = tmpl;
        engine::Resources::SetRoot(root_);
    }
    ~WeaponTestResources() {
        engine::Resources::SetRoot(oldRoot_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    WeaponTestResources(const WeaponTestResources&) = delete;
    WeaponTestResources& operator=(const WeaponTestResources&) = delete;

    // Writes `text` as the resource `path` (".json" is added).
    void Write(const std::string& path, const std::string& text) const {
        const auto file = root_ / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    void WriteJson(const std::string& path, const Json& json) const { Write(path, json.dump()); }

    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path oldRoot_;
    std::filesystem::path root_;
};
