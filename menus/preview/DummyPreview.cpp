/*
 * Turns each damage notice from the event dispatcher into a hit count, a colour flash and a
 * floating word. Texts come from the preview's pool, and the template is instantiated only when
 * the pool hands out none.
 */
#include "menus/preview/DummyPreview.h"

#include "battle/TextDamage.h"
#include "core/EventDispatcher.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "menus/preview/BulletPreviewRocketChaser.h"
#include "menus/preview/PoolingPreviewController.h"

REGISTER_COMPONENT(DummyPreview)

void DummyPreview::Start() {
    if (!sprite) sprite = GetComponent<engine::SpriteRenderer>();
    EventDispatcher::Instance()->RegisterListener(
        EventID::PreviewDummyTakeDamage, [this](EventDispatcher::Sender) { TakeDamage(); }, this);
}

void DummyPreview::TakeDamage() {
    ++hits;
    Flash();
    ShowText();
}

void DummyPreview::FocusOnThis(BulletPreviewRocketChaser* rocket) {
    if (rocket) rocket->Focus(transform());
}

void DummyPreview::Flash() {
    // A hit during a running flash is still counted and still shows a word, but starts no second
    // tween on the same colour.
    if (isFlashing || !sprite) return;
    isFlashing = true;
    engine::Tween::Float(this, 1, 0, kFlashTime,
                         [this](float v) {
                             if (!sprite) return;
                             // Green and blue fall together from 1 to 0 while red is left alone:
                             // halfway both are 0.5. The end of the tween puts white back.
                             sprite->color.g = v;
                             sprite->color.b = v;
                         })
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] {
            if (sprite) sprite->color = engine::Color::White();
            isFlashing = false;
        });
}

void DummyPreview::ShowText() {
    if (showTexts.empty()) return;
    const engine::Vector3 p = transform()->position();
    const engine::Vector2 at{p.x + engine::Random::Range(-0.5f, 0.5f), p.y + engine::Random::Range(0.0f, 0.5f)};
    PoolingPreviewController* pools = PoolingPreviewController::Instance();
    TextDamage* text = pools->textDamage.New();
    if (!text) {
        engine::GameObject* go = textDamageTMP.Instantiate(pools->Group());
        text = go ? go->GetComponent<TextDamage>() : nullptr;
        if (!text) return;
    }
    // The upper bound is the last index, 2 for three words; an empty list has already returned
    // above.
    const int pick = engine::Random::Range(0, static_cast<int>(showTexts.size()) - 1);
    text->Active(at, showTexts[static_cast<size_t>(pick)], colorText, kFontSize, pools->Group(), false);
}
