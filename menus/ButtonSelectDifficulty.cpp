/*
 * Swaps the tab's two pictures and turns a click into either a toast or a SelectDifficulty event
 * carrying the tab's difficulty. The tab does not highlight itself: that is left to whoever calls
 * Highlight.
 */
#include "menus/ButtonSelectDifficulty.h"

#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "ui/Popup.h"

REGISTER_COMPONENT(ButtonSelectDifficulty)

void ButtonSelectDifficulty::Awake() {
    if (auto* b = GetComponent<engine::Button>()) b->onClick.AddListener([this] { Select(); });
}

void ButtonSelectDifficulty::Highlight(bool isHighlight) {
    if (icon) icon->sprite = isHighlight ? sprIconHighlight : sprIconNormal;
    if (label) label->sprite = isHighlight ? sprLabelHighlight : sprLabelNormal;
}

// Highlight does not look at isLock, so calling it after Lock replaces the locked pictures while
// clicks are still refused.
void ButtonSelectDifficulty::Lock() {
    isLock = true;
    if (icon) icon->sprite = sprIconLock;
    if (label) label->sprite = sprLabelLock;
}

void ButtonSelectDifficulty::Select() {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfxClick();
    if (isLock) {
        if (Popup* popup = Popup::Instance())
            popup->ShowToastMessage(engine::Localization::GetTranslation(kTermLocked), ToastLength::Normal);
        return;
    }
    EventDispatcher::Instance()->PostEvent(EventID::SelectDifficulty, this, difficulty);
}
