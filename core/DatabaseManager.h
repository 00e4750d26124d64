#pragma once
// Scene component behind a player-search field; the search itself is not
// wired to any service.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class DatabaseManager : public engine::Component {
public:
    engine::Ref<engine::Text> inputPlayerName;  // the field's text

    static void DeclareFields(engine::Fields<DatabaseManager>& f);
    const char* TypeName() const override { return "DatabaseManager"; }
    // Reads whether a name was typed; nothing more.
    void SearchPlayerByName();
};
