/*
 * Looks ids up by name in a string map read from the settings JSON. The map is built once, on the
 * first lookup, so later changes to the settings are not seen in the same run.
 */
#include "services/GPGSIds.h"

#include <unordered_map>

#include "core/DebugCustom.h"
#include "engine/core/Resources.h"

namespace {
const std::unordered_map<std::string, std::string>& Ids() {
    static const std::unordered_map<std::string, std::string> ids = [] {
        std::unordered_map<std::string, std::string> m;
        auto j = engine::Resources::LoadJson("Settings/game_services");
        // Anything but an object leaves the map empty, and entries that are not strings are
        // skipped.
        if (j && j->is_object())
            for (auto it = j->begin(); it != j->end(); ++it)
                if (it.value().is_string()) m[it.key()] = it.value().get<std::string>();
        return m;
    }();
    return ids;
}
}  // namespace

const std::string& GPGSIds::Get(const std::string& name) {
    static const std::string none;
    auto it = Ids().find(name);
    return it == Ids().end() ? none : it->second;
}

// #n makes the getter's own name the lookup key, so it must match the settings key exactly.
#define GPGS_ID(n) \
    const std::string& GPGSIds::n() { return Get(#n); }
GPGS_ID(leaderboard_total_survival_score)
GPGS_ID(achievement_complete_act1_in_normal_mode)
GPGS_ID(achievement_complete_act2_in_normal_mode)
GPGS_ID(achievement_complete_act3_in_normal_mode)
GPGS_ID(achievement_complete_act1_in_crazy_mode)
GPGS_ID(achievement_complete_act2_in_crazy_mode)
GPGS_ID(achievement_complete_act3_in_crazy_mode)
