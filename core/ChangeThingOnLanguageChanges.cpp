/*
 * Picks the picture list for the current language and copies it onto sprite renderers or UI
 * images. OnEnable reaches Swap through a delayed coroutine, while OnLanguageChanged calls it
 * directly. Swap then goes to ChangeSprite or ChangeImage by isSprite, and both bound their loop
 * with Pairs.
 */
#include "core/ChangeThingOnLanguageChanges.h"

#include <string>

#include "core/DebugCustom.h"
#include "engine/text/Localization.h"

REGISTER_COMPONENT(ChangeThingOnLanguageChanges)

namespace {

// Targets and pictures go index for index; a scene with fewer pictures than
// targets swaps the pairs it has and reports the rest.
size_t Pairs(const char* what, size_t targets, size_t pictures, const std::string& object) {
    if (targets != pictures)
        DebugCustom::LogError(std::string("[ChangeThingOnLanguageChanges] ") + what +
                              " and pictures differ in number (" + std::to_string(targets) + " vs " +
                              std::to_string(pictures) + ") on the object=" + object);
    // The smaller count keeps both indexes in range: 5 targets and 3 pictures swap 0 to 2, and
    // targets 3 and 4 keep what they show.
    return targets < pictures ? targets : pictures;
}

}  // namespace

void ChangeThingOnLanguageChanges::OnEnable() { StartCoroutine(SwapLater()); }

void ChangeThingOnLanguageChanges::OnLanguageChanged() { Swap(); }

engine::Coroutine ChangeThingOnLanguageChanges::SwapLater() {
    co_await engine::WaitForSeconds{kSwapDelay};
    Swap();
}

void ChangeThingOnLanguageChanges::Swap() {
    const std::string& language = engine::Localization::CurrentLanguage();
    const std::vector<engine::SpritePtr>* pictures = nullptr;
    if (language == engine::Localization::kEnglish)
        pictures = &SP_English;
    else if (language == engine::Localization::kPersian)
        pictures = &SP_Persian;
    else
        return;
    if (isSprite)
        ChangeSprite(*pictures);
    else
        ChangeImage(*pictures);
}

void ChangeThingOnLanguageChanges::ChangeSprite(const std::vector<engine::SpritePtr>& pictures) {
    size_t n = Pairs("Sprite renderers", spr.size(), pictures.size(), name());
    // An empty target slot is skipped but still uses up its index, so the later pairs stay
    // aligned.
    for (size_t i = 0; i < n; ++i)
        if (spr[i]) spr[i]->sprite = pictures[i];
}

void ChangeThingOnLanguageChanges::ChangeImage(const std::vector<engine::SpritePtr>& pictures) {
    size_t n = Pairs("Images", img_Image.size(), pictures.size(), name());
    for (size_t i = 0; i < n; ++i)
        if (img_Image[i]) img_Image[i]->sprite = pictures[i];
}
