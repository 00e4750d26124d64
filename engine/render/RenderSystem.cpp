/*
 * Runs one frame from start to end: it picks a backend, clears the window, draws the sorted
 * renderers through the main camera, then switches the same context to screen space for the
 * canvases. Stats and records are emptied at the start of Render, so they describe the latest
 * frame only. Without a main camera the world pass is skipped and the UI is still drawn.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/FrameProfiler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace engine {

RenderSystem& RenderSystem::Get() {
    static RenderSystem s;
    return s;
}

// The flag keeps repeated calls from adding the system twice. OnShutdown clears it, so a later
// call adds the system again.
void RenderSystem::Install() {
    auto& s = Get();
    if (s.installed_) return;
    s.installed_ = true;
    Engine::AddSystem(&s);
}

bool RenderSystem::installed() { return Get().installed_; }

// The choice is made once and holds until OnShutdown drops the backend, so a window opened after
// the first call does not change it.
RenderBackend& RenderSystem::backend() {
    if (!backend_) {
        SdlPlatform* sdl = SdlPlatform::Current();
        if (sdl && sdl->renderer())
            backend_ = CreateSdlRenderBackend(sdl->renderer());
        else
            backend_ = CreateNullRenderBackend();
    }
    return *backend_;
}

void RenderSystem::OnShutdown() {
    if (backend_) backend_->Shutdown();
    backend_.reset();
    records_.clear();
    installed_ = false;
    Engine::RemoveSystem(this);
}

std::vector<DrawRecord> RenderSystem::FindRecords(const std::string& kind, const std::string& name) const {
    std::vector<DrawRecord> out;
    for (const auto& r : records_)
        if (r.kind == kind && r.name == name) out.push_back(r);
    return out;
}

void RenderSystem::DrawRenderers(RenderContext& ctx, bool markVisible) {
    struct Item {
        Renderer* r;
        int layer;
        int order;
        float z;
    };
    // Shared by calls on the same thread, so a Draw must not call DrawRenderers again: that would
    // clear the list being walked.
    thread_local std::vector<Item> items;
    items.clear();
    for (Renderer* r : Renderer::All()) {
        // Reset before the checks, so a renderer that is skipped below reads as not visible.
        if (markVisible) r->visible_ = false;
        if (!r->gameObject() || r->destroyed() || !r->isActiveAndEnabled()) continue;
        items.push_back({r, r->sortingLayerIndex(), r->sortingOrder, r->transform()->position().z});
    }
    // The layer index is looked up once per renderer above, not in each comparison. Creation
    // indices differ, so ties are always settled and equal sprites keep their order from frame to
    // frame even though std::sort is not stable.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;  // farther first
        return a.r->creationIndex() < b.r->creationIndex();
    });
    for (const Item& it : items) {
        it.r->Draw(ctx);
        // Visible means taken into the pass; a renderer culled as off-screen inside Draw is still
        // marked.
        if (markVisible) it.r->visible_ = true;
    }
}

void RenderSystem::Render() {
    RenderBackend& be = backend();
    stats_ = {};
    records_.clear();
    // Headless, with nobody reading what is drawn, no frame is presented:
    // building vertices and draw items for it is wasted. The canvases are
    // still laid out (pointers are routed on their rectangles) and the
    // renderers that would be drawn still count as visible.
    if (be.IsNull() && !recording_) {
        for (Renderer* r : Renderer::All()) r->visible_ = r->gameObject() && !r->destroyed() && r->isActiveAndEnabled();
        const FramePhase previous = FrameProfiler::Mark(FramePhase::RenderUI);
        Canvas::UpdateAllLayouts();
        FrameProfiler::Mark(previous);
        return;
    }
    RenderContext ctx;
    ctx.backend = &be;
    ctx.stats = &stats_;
    ctx.records = recording_ ? &records_ : nullptr;
    ctx.screenWidth = Screen::width;
    ctx.screenHeight = Screen::height;

    Camera* cam = Camera::main();
    be.BeginFrame(cam ? cam->backgroundColor : Color{0.094f, 0.102f, 0.125f, 1});

    if (cam) {
        Vector3 cp = cam->transform()->position();
        ctx.worldSpace = true;
        ctx.cameraPosition = {cp.x, cp.y};
        ctx.pixelsPerUnit = cam->pixelsPerUnit();
        DrawRenderers(ctx, true);
    }

    // From here positions are screen pixels and UnitScale is 1; the camera fields stay set but are
    // not used by the mapping.
    ctx.worldSpace = false;
    const FramePhase previous = FrameProfiler::Mark(FramePhase::RenderUI);
    Canvas::RenderAll(ctx);
    FrameProfiler::Mark(previous);
    // Drops any clip the canvases left on the backend. The frame counter below is not reached by
    // the headless early return.
    be.SetClip(nullptr);
    ++framesDrawn_;
}

}  // namespace engine
