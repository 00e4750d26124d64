/*
 * Binds the name field to scene data; the search tests it for text, counting a missing label as
 * empty.
 */
#include "core/DatabaseManager.h"

#include "engine/core/ComponentRegistry.h"

REGISTER_COMPONENT(DatabaseManager)

void DatabaseManager::DeclareFields(engine::Fields<DatabaseManager>& f) {
    f.Add("inputPlayerName", &DatabaseManager::inputPlayerName);
}

void DatabaseManager::SearchPlayerByName() {
    [[maybe_unused]] bool empty = !inputPlayerName || inputPlayerName->text.empty();
}
