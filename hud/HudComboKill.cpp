/*
 * Shows the combo count with its picture and sound, then lets it fade. Init subscribes to
 * GetComboKill, and each positive count updates the texts and replaces any running Fade coroutine
 * with a new one. The fade that reaches its end posts TimeOutComboKill and hides the picture, so
 * at most one may run at a time.
 */
#include "hud/HudComboKill.h"

#include <algorithm>
#include <string>

#include "core/DisplayText.h"
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/Localization.h"

REGISTER_COMPONENT(HudComboKill)

void HudComboKill::Init() {
    EventDispatcher::Instance()->RegisterListener<int>(
        EventID::GetComboKill, [this](EventDispatcher::Sender, int& count) { UpdateComboKills(count); }, this);
}

void HudComboKill::UpdateComboKills(int killCount) {
    // Also keeps the clip index below from going negative.
    if (killCount <= 0) return;
    if (imageCombo) imageCombo->gameObject()->SetActive(true);
    OnLanguageChanges();
    std::string text = std::to_string(killCount);
    if (textComboKill) DisplayText::Set(textComboKill.get(), text);
    if (textComboKillOutline) DisplayText::Set(textComboKillOutline.get(), text);

    // Count 1 plays element 0. With five clips, count 5 plays element 4 and count 6 plays
    // comboKillMax, as does any count when the list is empty.
    engine::AudioClipPtr clip =
        killCount > static_cast<int>(sfxComboKills.size()) ? comboKillMax : sfxComboKills[killCount - 1];
    // Odd counts play at -15 dB and even ones at 0.
    if (clip)
        if (SoundManager* s = SoundManager::Instance()) s->PlaySfx(clip, killCount % 2 == 1 ? kOddCountDecibels : 0);

    // An old fade left running would reach its end during the new count, post the time-out early
    // and hide the picture.
    if (fading_) StopCoroutine(fade_);
    fading_ = true;
    fade_ = StartCoroutine(Fade());
}

engine::Coroutine HudComboKill::Fade() {
    if (textComboKill) {
        // Hidden and shown again so its pop starts over.
        textComboKill->gameObject()->SetActive(false);
        textComboKill->gameObject()->SetActive(true);
    }
    SetAlphaElements(1);
    float elapsed = 0;
    while (elapsed <= timeOutResetCombo) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime;
        // Full strength for most of the window, a quick fade at its end: a
        // half-faded count reads as a smudge on the battlefield.
        const float fade = 0.3f * timeOutResetCombo;
        // With a 2 s window the fade lasts 0.6 s: alpha is 1 up to 1.4 s, 0.5 at 1.7 s and 0 at 2
        // s. The clamp covers the frames before the fade and the one that overshoots. A zero
        // window gives alpha 0 and avoids the division.
        SetAlphaElements(fade > 0 ? std::clamp((timeOutResetCombo - elapsed) / fade, 0.0f, 1.0f) : 0.0f);
    }
    // Marks the coroutine as finished, so the next count starts a new fade without trying to stop
    // this one.
    fading_ = false;
    EventDispatcher::Instance()->PostEvent(EventID::TimeOutComboKill, nullptr);
    if (imageCombo) imageCombo->gameObject()->SetActive(false);
}

// Runs on each new count as well as on a language change. Other languages keep the sprite already
// set.
void HudComboKill::OnLanguageChanges() {
    if (!imageCombo) return;
    const std::string& lang = engine::Localization::CurrentLanguage();
    if (lang == engine::Localization::kEnglish)
        imageCombo->sprite = comboKill_En;
    else if (lang == engine::Localization::kPersian)
        imageCombo->sprite = comboKill_Fa;
}

void HudComboKill::SetAlphaElements(float a) {
    if (imageCombo) imageCombo->SetAlpha(a);
    if (textComboKill) textComboKill->SetAlpha(a);
    if (textComboKillOutline) textComboKillOutline->SetAlpha(a);
}
