#pragma once
// Draws every frame: the world through the main camera (renderers sorted by
// layer, order and depth), then the screen-space canvases of the UI in their
// sorting order. In a window it draws with SDL2's renderer; headless it uses
// the null backend, which counts what would have been drawn while a list of
// everything drawn is asked for (SetRecording); otherwise a headless frame
// only lays out the canvases and draws nothing. The frame's counts and the
// list can be read afterwards.
//
// It adds itself to the engine when the first camera, renderer or canvas is
// made (Install), and leaves at engine shutdown.
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderContext.h"

namespace engine {

class RenderSystem final : public EngineSystem {
public:
    static RenderSystem& Get();
    // Adds the system to the engine (once; again after an engine restart).
    static void Install();
    static bool installed();

    void Render() override;
    void OnShutdown() override;
    int Order() const override { return 1000; }

    // The backend in use (chosen on first use: SDL when a window is open).
    RenderBackend& backend();
    // Counts of the last frame drawn (headless: while recording).
    const RenderStats& lastFrame() const { return stats_; }
    int64_t framesDrawn() const { return framesDrawn_; }
    // Keep a list of everything drawn in the last frame (off by default;
    // headless, frames are drawn only while it is on).
    void SetRecording(bool on) { recording_ = on; }
    const std::vector<DrawRecord>& records() const { return records_; }
    // Records of one kind whose name is `name`.
    std::vector<DrawRecord> FindRecords(const std::string& kind, const std::string& name) const;
    // Every shown renderer through `ctx`'s world mapping, back to front: the
    // main camera's pass, and a UI view onto another part of the world
    // (which leaves the renderers' visibility to the main pass).
    static void DrawRenderers(RenderContext& ctx, bool markVisible);

private:
    std::unique_ptr<RenderBackend> backend_;
    RenderStats stats_;
    std::vector<DrawRecord> records_;
    bool recording_ = false;
    bool installed_ = false;
    int64_t framesDrawn_ = 0;
};

}  // namespace engine
