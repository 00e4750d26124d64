/*
 * Asks the SkeletonAnimation beside it for its draw items and turns each visible one into a quad,
 * so the pose must be up to date before Draw runs.
 */
#include "engine/anim/SkeletonRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"

namespace engine {

void SkeletonRenderer::Draw(RenderContext& ctx) {
    auto* skeleton = GetComponent<SkeletonAnimation>();
    if (!skeleton || !skeleton->valid()) return;
    items_.clear();
    skeleton->CollectDrawItems(items_);
    for (const auto& item : items_) {
        const auto* a = item.attachment;
        if (!a || item.color.a <= 0) continue;
        float hw = a->width * 0.5f, hh = a->height * 0.5f;
        // An attachment is centred on its origin: a width of 0.5 spans x from -0.25 to 0.25 before
        // the world transform.
        Vector2 corners[4] = {item.world.Apply({-hw, -hh}), item.world.Apply({-hw, hh}), item.world.Apply({hw, hh}),
                              item.world.Apply({hw, -hh})};
        SpritePtr sprite;
        if (a->type == SkeletonData::AttachmentType::Sprite && !a->path.empty()) sprite = Sprite::Load(a->path);
        ctx.DrawSprite(sprite.get(), corners, item.color, false, false, a->name, "skeleton");
    }
}

}  // namespace engine
