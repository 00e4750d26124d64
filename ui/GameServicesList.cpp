/*
 * Shows a titled list, one line per row, in a panel that starts hidden and is kept across scene
 * loads. Awake registers the component as the view; ShowList then fills and opens the panel, and
 * the button closes it.
 */
#include "ui/GameServicesList.h"

#include "core/DisplayText.h"
#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"

REGISTER_COMPONENT(GameServicesList)

void GameServicesList::Awake() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    if (buttonClose) {
        engine::Ref<GameServicesList> self(this);
        buttonClose->onClick.AddListener([self] {
            if (self) self->Close();
        });
    }
    if (panel) panel->SetActive(false);
    IGameServicesView::Register(this);
}

void GameServicesList::ShowList(const std::string& titleTerm, const std::vector<std::string>& rows) {
    if (!panel) return;
    panel->SetActive(true);
    DisplayText::Set(textTitle.get(), engine::Localization::GetTranslation(titleTerm));
    std::string text;
    // The break goes in front of a row once there is text, so "a" and "b" give two lines with none
    // trailing. Rows that are all empty leave the text empty and get the GameServices.Empty
    // message, as no rows do.
    for (const auto& row : rows) text += (text.empty() ? "" : "\n") + row;
    if (text.empty()) text = engine::Localization::GetTranslation("GameServices.Empty");
    DisplayText::Set(textRows.get(), text);
}

void GameServicesList::Close() {
    if (panel) panel->SetActive(false);
}
