#pragma once
// Shows the English or the Persian picture on a set of sprite renderers
// (isSprite) or UI images: renderer or image i takes SP_English[i] or
// SP_Persian[i]. It swaps 0.01 s of game time after each enabling, so the
// screen's own set-up runs first, and again at once when the language changes
// while it is shown. Other languages leave the pictures alone.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/LanguageListener.h"
#include "engine/ui/Image.h"

class ChangeThingOnLanguageChanges : public engine::Component, public engine::LanguageListener {
public:
    static constexpr float kSwapDelay = 0.01f;

    bool isSprite = false;
    std::vector<engine::Ref<engine::SpriteRenderer>> spr;
    std::vector<engine::Ref<engine::Image>> img_Image;
    std::vector<engine::SpritePtr> SP_English;
    std::vector<engine::SpritePtr> SP_Persian;

    static void DeclareFields(engine::Fields<ChangeThingOnLanguageChanges>& f) {
        f.Add("isSprite", &ChangeThingOnLanguageChanges::isSprite)
            .Add("spr", &ChangeThingOnLanguageChanges::spr)
            .Add("img_Image", &ChangeThingOnLanguageChanges::img_Image)
            .Add("SP_English", &ChangeThingOnLanguageChanges::SP_English)
            .Add("SP_Persian", &ChangeThingOnLanguageChanges::SP_Persian);
    }
    const char* TypeName() const override { return "ChangeThingOnLanguageChanges"; }

    void OnEnable() override;
    void OnLanguageChanged() override;

private:
    engine::Coroutine SwapLater();
    void Swap();
    void ChangeSprite(const std::vector<engine::SpritePtr>& pictures);
    void ChangeImage(const std::vector<engine::SpritePtr>& pictures);
};
