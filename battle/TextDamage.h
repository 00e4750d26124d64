#pragma once
// A floating damage number or short word. Battle texts go back to the
// battle's pool; the menu's weapon preview registers its own pool for the
// texts it shows (SetPreviewPool), so this kernel never reaches the menus.
#include <string>

#include "battle/BaseEffect.h"
#include "core/ObjectPooling.h"
#include "engine/core/Math.h"
#include "engine/render/WorldText.h"

struct AttackData;

class TextDamage : public BaseEffect {
public:
    engine::Ref<engine::WorldText> textDamage;
    int sizeNormalDamage = 3;
    engine::Color colorNormalDamage = engine::Color::White();
    int sizeCritDamage = 7;
    engine::Color colorCriticalDamage{1, 0.85f, 0.1f, 1};
    int sizeGrenadeDamage = 7;
    engine::Color colorGrenadeDamage{1, 0.45f, 0.1f, 1};
    bool isInGame = true;

    static void DeclareFields(engine::Fields<TextDamage>& f);
    const char* TypeName() const override { return "TextDamage"; }

    void Active(engine::Vector2 position, const AttackData& attackData, engine::Transform* parent, bool isInGame);
    void Active(engine::Vector2 position, const std::string& content, engine::Color color, int fontSize,
                engine::Transform* parent, bool isInGame);
    void Deactive() override;

    // The number shown for a damage: damage x 10 x [0.85, 1.15], to the
    // nearest integer (halves to even).
    static int ShownNumber(float damage, float factor);

    static void SetPreviewPool(ObjectPooling<TextDamage>* pool, engine::Transform* group);

    void Awake() override;

private:
    void Show(engine::Vector2 position, engine::Transform* parent, bool inGame);
    inline static ObjectPooling<TextDamage>* previewPool_ = nullptr;
    inline static engine::Ref<engine::Transform> previewGroup_;
};
