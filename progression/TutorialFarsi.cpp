/*
 * Rewrites the message of a weapon or mission hint in Persian shortly after the hint is enabled.
 * OnEnable chooses the rewrite by the lesson type of the linked hint, and the delayed call finds
 * the label by its place among the children. The text is translated, then shaped for that label,
 * and markup is joined on last. In another language, or when the label is not found, the hint
 * keeps the text it had.
 */
#include "progression/TutorialFarsi.h"

#include "core/DisplayText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(TutorialFarsi)

namespace {
bool InPersian() { return engine::Localization::CurrentLanguage() == "Persian"; }

constexpr const char* kGemsToken = "QGEMSQ";
constexpr const char* kCoinsToken = "QCOINSQ";

// Replaces each occurrence. The search goes on behind the inserted text, so a replacement that
// contains the searched word is not replaced again.
void Replace(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}
}  // namespace

void TutorialFarsi::OnEnable() {
    if (!TSS) return;
    // The type is written by the step's Init. Before that it is the WorldMap default, which
    // matches neither branch, so nothing would be scheduled.
    if (TSS->type == TutorialType::Weapon)
        Invoke("RewriteWeapon", kDelay, [this] { RewriteWeapon(); });
    else if (TSS->type == TutorialType::Mission)
        Invoke("RewriteMission", kDelay, [this] { RewriteMission(); });
}

engine::Text* TutorialFarsi::TextAt(int first, int second) const {
    engine::Transform* t = transform();
    // Indices count from 0, so child 1 needs at least two children. Checking the count at both
    // levels lets a differently built hint yield null instead of a bad child access.
    if (t->childCount() <= first) return nullptr;
    engine::Transform* box = t->GetChild(first);
    if (box->childCount() <= second) return nullptr;
    return box->GetChild(second)->gameObject()->GetComponent<engine::Text>();
}

void TutorialFarsi::RewriteWeapon() {
    if (!InPersian()) return;
    engine::Text* label = TextAt(1, 1);
    if (label == nullptr) return;
    Temp = engine::Localization::GetTranslation(kTermWeaponMessage);
    label->supportRichText = true;
    // The legend is Latin text with colour tags, so it is added after shaping, on a line of its
    // own.
    label->text = DisplayText::Shape(Temp, *label) + "\n" + kGradeLegend;
}

void TutorialFarsi::RewriteMission() {
    if (!InPersian()) return;
    engine::Text* label = TextAt(1, 0);
    if (label == nullptr) return;
    // The placeholders would be turned around by the shaping: Latin stand-ins
    // keep their place, and the coloured words, shaped on their own, go in after.
    std::string format = engine::Localization::GetTranslation(kTermMissionMessage);
    Replace(format, "{0}", kGemsToken);
    Replace(format, "{1}", kCoinsToken);
    std::string shaped = DisplayText::Shape(format, *label);
    const std::string gems =
        "<color=cyan>" + DisplayText::Shape(engine::Localization::GetTranslation(kTermGems), *label) + "</color>";
    const std::string coins =
        "<color=#8B9218FF>" + DisplayText::Shape(engine::Localization::GetTranslation(kTermCoins), *label) + "</color>";
    Replace(shaped, kGemsToken, gems);
    Replace(shaped, kCoinsToken, coins);
    label->supportRichText = true;
    label->text = shaped;
}
