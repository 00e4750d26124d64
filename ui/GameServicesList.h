/*
 * Declares the component that presents game-service rows through the IGameServicesView interface.
 * Callers hand over a title term and finished rows, and the component needs no other state than
 * its scene references. Its registration as the view spans from Awake to OnDestroy.
 */
#pragma once
// The local game services' plain list of the leaderboard's scores or the
// achievements reported, over every scene, closed by its button.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/IGameServicesView.h"

class GameServicesList : public engine::Component, public IGameServicesView {
public:
    // Showing and hiding act on this object, not on the component's own one. If it is unset,
    // ShowList and Close do nothing.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textRows;
    engine::Ref<engine::Button> buttonClose;

    // `titleTerm` is a localization key and is translated; the rows are not, so they must arrive
    // ready to read.
    void ShowList(const std::string& titleTerm, const std::vector<std::string>& rows) override;
    void Close();

    static void DeclareFields(engine::Fields<GameServicesList>& f) {
        f.Add("panel", &GameServicesList::panel)
            .Add("textTitle", &GameServicesList::textTitle)
            .Add("textRows", &GameServicesList::textRows)
            .Add("buttonClose", &GameServicesList::buttonClose);
    }
    const char* TypeName() const override { return "GameServicesList"; }
    void Awake() override;
    // Pairs with Register in Awake, so the interface is not left with a destroyed view.
    void OnDestroy() override { IGameServicesView::Unregister(this); }
};
