/*
 * Turns a routed click into an onClick call.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    // Checked at release, so losing interactability mid-press drops the click.
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
