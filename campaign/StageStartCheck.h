#pragma once
// Whether a campaign stage can be played before its battle starts: a stage
// whose map or layout cannot be read, whose zones could never clear, or whose
// hero cannot be built is refused. The player is told through the popup and
// taken back to the menu; nothing is played, so nothing is paid.
#include <string>

struct MapData;
class Map;
namespace engine {
class Component;
}

class StageStartCheck {
public:
    static constexpr const char* kTermTitle = "Game.Notice.StageUnplayableTitle";
    static constexpr const char* kTermContent = "Game.Notice.StageUnplayable";

    // Empty when the map and its layout make a stage that can be cleared,
    // otherwise what is wrong. `map` or `layout` null: it could not be read.
    static std::string MapProblem(const Map* map, const MapData* layout);
    // Empty when the hero of this id and level can be built with its stats.
    static std::string HeroProblem(int heroId, int level);
    // Both checks for the hero the player has chosen.
    static std::string Problem(const Map* map, const MapData* layout);
    // Logs the problem; once the battle's screen is built (on `owner`'s
    // first update), hides it, tells the player, and goes back to the menu
    // on OK.
    static void Refuse(engine::Component* owner, const std::string& stageId, const std::string& problem);
};
