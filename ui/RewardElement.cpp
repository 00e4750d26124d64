/*
 * Fills a reward cell from two independent sides: SetInformation sets the picture and the amount,
 * OnLanguageChanges only the amount's font and size. Neither needs the other to have run first.
 */
#include "ui/RewardElement.h"

#include <string>

#include "core/TextFormat.h"
#include "data/GameImageCaches.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"

REGISTER_COMPONENT(RewardElement)

namespace {
// Reward pictures, looked for once per run; a missing one draws as its placeholder.
GameImageCaches<engine::SpritePtr>& Pictures() {
    // Built on the first call and shared by all cells.
    static GameImageCaches<engine::SpritePtr> caches(
        [](const std::string& path) { return engine::Sprite::Load(path); });
    return caches;
}
}  // namespace

void RewardElement::SetInformation(const RewardData& data, bool isBonus) {
    if (icon) {
        icon->sprite = Pictures().GetRewardImage(data.type);
        // Follows the sprite assignment because the native size comes from the new picture.
        icon->SetNativeSize();
    }
    if (value) value->SetText(TextFormat::Format("{0:n0}", data.value));
}

void RewardElement::OnLanguageChanges() {
    if (!value) return;
    const std::string& language = engine::Localization::CurrentLanguage();
    // In any other language the text keeps the font and size it already has.
    if (language == engine::Localization::kEnglish) {
        value->font = English;
        value->fontSize = kEnglishFontSize;
    } else if (language == engine::Localization::kPersian) {
        value->font = Persian;
        value->fontSize = kPersianFontSize;
    }
}
