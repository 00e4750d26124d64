/*
 * Shows a damage number or a short word at a point in the world and returns itself to a pool
 * afterwards. Both Active forms place the object through Show, style the text, then switch the
 * object on and play its clip. Show also records whether the text belongs to the battle, and
 * Deactive reads that to choose between the battle's pool and the preview pool.
 */
#include "battle/TextDamage.h"

#include <cmath>
#include <limits>

#include "battle/AttackData.h"
#include "battle/PoolingController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

REGISTER_COMPONENT(TextDamage)

void TextDamage::DeclareFields(engine::Fields<TextDamage>& f) {
    f.Add("textDamage", &TextDamage::textDamage)
        .Add("sizeNormalDamage", &TextDamage::sizeNormalDamage)
        .Add("colorNormalDamage", &TextDamage::colorNormalDamage)
        .Add("sizeCritDamage", &TextDamage::sizeCritDamage)
        .Add("colorCriticalDamage", &TextDamage::colorCriticalDamage)
        .Add("sizeGrenadeDamage", &TextDamage::sizeGrenadeDamage)
        .Add("colorGrenadeDamage", &TextDamage::colorGrenadeDamage)
        .Add("isInGame", &TextDamage::isInGame);
}

void TextDamage::Awake() {
    BaseEffect::Awake();
    // Used when no text was assigned. It may still find nothing, so later uses check for null.
    if (!textDamage) textDamage = GetComponentInChildren<engine::WorldText>(true);
}

// Both values are static and shared by all texts. The pool is kept as a bare pointer, so it must
// outlive its use here or be replaced by nullptr.
void TextDamage::SetPreviewPool(ObjectPooling<TextDamage>* pool, engine::Transform* group) {
    previewPool_ = pool;
    previewGroup_ = group;
}

// A damage of 12 with factor 1 gives 120; 0.25 gives 2.5, which rounds to 2.
int TextDamage::ShownNumber(float damage, float factor) {
    const float v = std::nearbyintf(damage * 10.0f * factor);  // default rounding: halves to even
    // A hit beyond int range shows the largest int; NaN shows 0.
    constexpr float kTop = 2147483520.0f;  // the largest float below 2^31
    // The test is negated so that NaN, which fails every comparison, also enters this branch and
    // comes out as 0.
    if (!(v > -kTop)) return v < 0 ? -static_cast<int>(kTop) : 0;
    // Casting a float of 2^31 or more to int is undefined, so the top is handled before the cast.
    return v < kTop ? static_cast<int>(v) : std::numeric_limits<int>::max();
}

void TextDamage::Show(engine::Vector2 position, engine::Transform* parent, bool inGame) {
    isInGame = inGame;
    transform()->SetParent(parent, true);
    // Placed after the parent is set, so the parent change cannot shift the final position.
    transform()->SetPosition({position.x, position.y, 0});
}

void TextDamage::Active(engine::Vector2 position, const AttackData& attackData, engine::Transform* parent,
                        bool inGame) {
    Show(position, parent, inGame);
    int size = sizeNormalDamage;
    engine::Color color = colorNormalDamage;
    // Grenade is tested first, so a critical grenade hit keeps the grenade style.
    if (attackData.weapon == WeaponType::Grenade) {
        size = sizeGrenadeDamage;
        color = colorGrenadeDamage;
    } else if (attackData.isCritical) {
        size = sizeCritDamage;
        color = colorCriticalDamage;
    }
    // The spread is for display only: a damage of 20 shows between 170 and 230, while the record
    // stays unchanged.
    const int shown = ShownNumber(attackData.damage, engine::Random::Range(0.85f, 1.15f));
    if (textDamage) {
        textDamage->fontSize = static_cast<float>(size);
        textDamage->color = color;
        textDamage->SetText(std::to_string(shown));
    }
    gameObject()->SetActive(true);
    PlayClip();
}

void TextDamage::Active(engine::Vector2 position, const std::string& content, engine::Color color, int fontSize,
                        engine::Transform* parent, bool inGame) {
    Show(position, parent, inGame);
    if (textDamage) {
        textDamage->fontSize = static_cast<float>(fontSize);
        textDamage->SetText(content);
        textDamage->color = color;
    }
    gameObject()->SetActive(true);
    PlayClip();
}

void TextDamage::Deactive() {
    BaseEffect::Deactive();
    if (textDamage) textDamage->SetText("");
    if (isInGame) {
        PoolingController* pc = PoolingController::Instance();
        if (pc->groupEffect) transform()->SetParent(pc->groupEffect.get(), true);
        // Stored last, once the text is blank and moved to its group, so the next taker gets it
        // cleared.
        pc->poolTextDamageTMP.Store(this);
    } else if (previewPool_) {
        if (previewGroup_) transform()->SetParent(previewGroup_.get(), true);
        previewPool_->Store(this);
    }
}
