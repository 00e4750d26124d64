/*
 * Turns the command line's text options into a BattleRequest for BattleFlow. Apply checks all
 * three values before it prepares anything, so a wrong one leaves no half-made request.
 * StageExists is a separate, later step because it looks up the map template.
 */
#include "battle/BattleStartOptions.h"

#include <cctype>

#include "data/BattleRequest.h"
#include "data/Difficulty.h"
#include "data/StageData.h"
#include "engine/core/Template.h"
#include "ui/BattleFlow.h"

const char* BattleStartOptions::Usage() {
    return "  --stage ID     with --scene GamePlay: the campaign stage (\"1.1\")\n"
           "  --difficulty D Normal, Hard or Crazy (default Normal)\n"
           "  --mode M       campaign (default) or survival\n";
}

namespace {
bool IsWholeFromOne(std::string_view s) {
    // One to four digits without a leading zero: "1.1" and "10.12" pass, "0.1", "01.2" and
    // "12345.1" don't.
    if (s.empty() || s.size() > 4 || s[0] == '0') return false;
    // The cast matters: isdigit is undefined for negative char values.
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}
}  // namespace

bool BattleStartOptions::IsStageId(std::string_view stage) {
    const size_t dot = stage.find('.');
    if (dot == std::string_view::npos) return false;
    // Split at the first dot only; in "1.2.3" the rest is "2.3", whose dot is no digit, so it
    // fails.
    return IsWholeFromOne(stage.substr(0, dot)) && IsWholeFromOne(stage.substr(dot + 1));
}

bool BattleStartOptions::Apply(std::string_view stage, std::string_view difficulty, std::string_view mode,
                               std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    GameMode gameMode = GameMode::Campaign;
    if (mode == "survival" || mode == "Survival")
        gameMode = GameMode::Survival;
    else if (!mode.empty() && mode != "campaign" && mode != "Campaign")
        return fail("--mode takes campaign or survival");
    Difficulty level = Difficulty::Normal;
    if (!difficulty.empty()) {
        auto named = EnumFromName<Difficulty>(difficulty);
        if (!named) return fail("--difficulty takes Normal, Hard or Crazy");
        level = *named;
    }
    if (!stage.empty() && !IsStageId(stage)) return fail("--stage takes a stage id such as 1.1");
    // With no option given this succeeds without preparing a request.
    if (stage.empty() && difficulty.empty() && mode.empty()) return true;

    BattleRequest request;
    request.mode = gameMode;
    // Survival without a stage id leaves request.stage at its default.
    if (gameMode == GameMode::Campaign || !stage.empty())
        request.stage = StageData(stage.empty() ? std::string("1.1") : std::string(stage), level);
    BattleFlow::Prepare(request);
    return true;
}

bool BattleStartOptions::StageExists(std::string_view stage, std::string* error) {
    if (stage.empty()) return true;
    // The form is tested first, so only digits and one dot reach the template path.
    if (IsStageId(stage) && engine::Template::Exists("Map/" + std::string(stage))) return true;
    if (error) *error = "--stage " + std::string(stage) + ": no such stage";
    return false;
}
