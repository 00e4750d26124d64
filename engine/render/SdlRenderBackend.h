#pragma once
// Drawing with SDL2's 2D renderer (the window's SDL_Renderer): pictures are
// read with SDL2_image on first use, texts are rendered with SDL2_ttf and kept
// as textures while they are being shown.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/RenderBackend.h"

struct SDL_Texture;

namespace engine {

class SdlRenderBackend final : public RenderBackend {
public:
    explicit SdlRenderBackend(SDL_Renderer* renderer);
    ~SdlRenderBackend() override;

    const char* Name() const override { return "sdl"; }
    bool IsNull() const override { return false; }
    void BeginFrame(Color clear) override;
    bool Prepare(Texture& texture) override;
    void DrawGeometry(Texture* texture, const RenderVertex* vertices, int vertexCount, const int* indices,
                      int indexCount) override;
    void DrawText(const Font& font, int px, FontStyle style, const std::string& text, Color color, Vector2 origin,
                  Vector2 axisX, Vector2 axisY) override;
    void SetClip(const Rect* clip) override;
    void Shutdown() override;

    size_t cachedTexts() const { return texts_.size(); }

private:
    struct TextEntry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        long lastUsed = 0;
    };
    static void ReleaseTexture(void* native);
    void EvictTexts();

    SDL_Renderer* renderer_;
    std::unordered_map<SDL_Texture*, Texture*> uploaded_;
    std::unordered_map<std::string, TextEntry> texts_;
    std::unordered_set<std::string> failedFiles_;
};

}  // namespace engine
