/*
 * Runs the prompt that asks for a store rating. Show opens it with freshly translated texts; the
 * close button only hides it, while the rate button hides it and tries to open the store. The
 * profile is marked only when the store opened, so closing the prompt leaves the mark as it was.
 */
#include "ui/Rate.h"

#include "core/DisplayText.h"
#include "core/SoundManager.h"
#include "core/Utility.h"
#include "data/ProfileManager.h"
#include "data/UserProfile.h"
#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "ui/Popup.h"

REGISTER_COMPONENT(Rate)

void Rate::Awake() {
    engine::Ref<Rate> self(this);
    if (buttonRate)
        buttonRate->onClick.AddListener([self] {
            if (self) self->GoToRate();
        });
    if (buttonClose)
        buttonClose->onClick.AddListener([self] {
            if (self) self->Hide();
        });
}

void Rate::Show() {
    gameObject()->SetActive(true);
    // Translated at each showing, so a language changed since the last one is picked up.
    DisplayText::Set(textTitle.get(), engine::Localization::GetTranslation(kTermTitle));
    DisplayText::Set(textContent.get(), engine::Localization::GetTranslation(kTermContent));
    DisplayText::Set(textRate.get(), engine::Localization::GetTranslation(kTermButton));
}

void Rate::Hide() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfxClick();
    gameObject()->SetActive(false);
}

void Rate::GoToRate() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfxClick();
    // Hidden before the store is tried, so the prompt is gone whichever way that goes.
    gameObject()->SetActive(false);
    if (!Utility::OpenStore()) {
        // Nothing opened, so nothing was rated: the prompt may come again.
        if (Popup* popup = Popup::Instance())
            popup->ShowToastMessage(engine::Localization::GetTranslation(kTermStoreUnavailable));
        return;
    }
    // The mark means that the store was opened; whether a rating was given is not known here.
    // Without a profile nothing is recorded.
    if (::UserProfile* profile = ProfileManager::UserProfile()) profile->isNoLongerRate.Set(true);
}
