#pragma once
// The training dummy of the weapon preview (tagged "Enemy"). Every hit notice
// flashes it red for 0.1 s (one flash at a time) and pops one of its words.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateRef.h"
#include "engine/render/SpriteRenderer.h"

class BulletPreviewRocketChaser;

class DummyPreview : public engine::Component {
public:
    static constexpr float kFlashTime = 0.1f;
    static constexpr int kFontSize = 3;

    engine::Ref<engine::SpriteRenderer> sprite;
    engine::TemplateRef textDamageTMP{"Battle/Text Damage"};
    std::vector<std::string> showTexts{"Ratata", "Oh nooo!", "Oops!!"};
    engine::Color colorText{1, 0.92f, 0.3f, 1};
    bool isFlashing = false;
    int hits = 0;  // notices taken since the stage started

    static void DeclareFields(engine::Fields<DummyPreview>& f) {
        f.Add("sprite", &DummyPreview::sprite)
            .Add("textDamageTMP", &DummyPreview::textDamageTMP)
            .Add("showTexts", &DummyPreview::showTexts)
            .Add("colorText", &DummyPreview::colorText);
    }
    const char* TypeName() const override { return "DummyPreview"; }

    void Start() override;
    void TakeDamage();
    // Makes the dummy the rocket's target.
    void FocusOnThis(BulletPreviewRocketChaser* rocket);

private:
    void Flash();
    void ShowText();
};
