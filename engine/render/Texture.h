#pragma once
// A picture file as the renderer knows it: its size in pixels and, once the
// windowed backend has drawn it, the GPU texture behind it. Headless runs only
// read the size, so native sizes and layouts are the same with and without a
// window.
#include <memory>
#include <string>

namespace engine {

class Texture {
public:
    Texture() = default;
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Reads the size of a picture file from its PNG or JPEG header, without
    // a decode. nullptr (and an error naming the file) when the file is
    // missing, of another kind, or larger than the most a side allows.
    static std::shared_ptr<Texture> FromFile(const std::string& name, const std::string& file);
    // A texture without a file (placeholders, solid fills).
    static std::shared_ptr<Texture> Blank(const std::string& name, int width, int height);

    std::string name;  // resource path, or a made-up name
    std::string file;  // file on disk; empty for blank textures
    int width = 0;
    int height = 0;
    bool placeholder = false;  // drawn as a named coloured box
    bool broken = false;       // the backend could not read the file

    // Backend-side handle, owned by the backend that made it.
    void* native = nullptr;
    // Called with `native` when the texture dies; set by the backend.
    void (*releaseNative)(void*) = nullptr;
    void ReleaseNative();
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
