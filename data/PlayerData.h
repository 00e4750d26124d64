#pragma once
// The one owner of the player's saved state. It loads every player collection
// into GameData from its profile value (a new player's from "JSON/New Player
// Data/"), repairing what older saves left behind, and it is the only code
// that commits the store.
//
// A change (a collection's Save, a profile value's Set) is written into the
// store's memory at once and reaches the disk at the next commit, in one
// transaction with everything else pending. Each action commits once: a
// purchase, an ad reward, a booster bought, a wave record, the whole end of a
// battle; the engine commits too when the application is paused or quits.
// An action that calls other actions (the end of a battle pays rewards, saves
// trackers...) opens an Action: commits asked for inside it wait for its end,
// so the whole of it is on disk or none of it.
#include <string>
#include <string_view>

class PlayerData {
public:
    PlayerData() = delete;

    // Loads every collection, in the login's fixed order, then commits once.
    static void Load();

    // Writes every pending change in one store transaction; inside an open
    // Action it waits for the action's end. True when nothing is left pending
    // (or it waits); false when the store could not be written (logged, the
    // changes stay pending for the next commit).
    static bool Commit(std::string_view action);
    static bool HasPendingChanges();
    // Commits that reached the store in this run.
    static int CommitCount();

    // One action: every commit asked for while it is open becomes one commit
    // at its end (the outermost action's end when they nest).
    class Action {
    public:
        explicit Action(std::string_view name);
        ~Action();
        Action(const Action&) = delete;
        Action& operator=(const Action&) = delete;
        // Ends the action now; the destructor ends it otherwise. The commit's result.
        bool End();

    private:
        std::string name_;
        bool ended_ = false;
        bool ok_ = true;
    };

    static void ResetForTests();
};
