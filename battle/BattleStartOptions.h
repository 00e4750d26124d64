#pragma once
// Starting the battle scene straight from the command line (development and
// tests): `--stage 1.1 --difficulty Normal` builds the battle's request as the
// world map does before a campaign battle (BattleFlow::Prepare); `--mode
// survival` picks survival.
#include <string>
#include <string_view>

class BattleStartOptions {
public:
    // The options the game binary accepts for it.
    static constexpr const char* kStage = "--stage";
    static constexpr const char* kDifficulty = "--difficulty";
    static constexpr const char* kMode = "--mode";
    static const char* Usage();

    // Any argument may be empty (not given). A stage or a difficulty alone
    // means a campaign battle (stage "1.1", difficulty Normal by default).
    // Wrong values: false, `error` says which, nothing prepared.
    static bool Apply(std::string_view stage, std::string_view difficulty, std::string_view mode,
                      std::string* error = nullptr);
    // "N.M" with whole numbers from 1.
    static bool IsStageId(std::string_view stage);
    // After the engine is up (the resources are readable): false, and `error`
    // says why, for a campaign stage that has no map ("9.9").
    static bool StageExists(std::string_view stage, std::string* error = nullptr);
};
