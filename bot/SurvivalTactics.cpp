/*
 * Answers the bot's questions about a survival battle from current positions, health, gems and
 * panel state, without pressing anything itself. FirstTarget picks a helicopter, and
 * EngageAircraft turns a helicopter's position into stick and trigger values; HomeDirection and
 * KeepInArena use the arena's markers, and SupportButton chooses a button through WantedSupport.
 * Apart from the remembered panel nothing is kept between calls, so the caller passes in the frame
 * number that times the aiming.
 */
#include "bot/SurvivalTactics.h"

#include <algorithm>
#include <cmath>

#include "battle/GameController.h"
#include "data/GameData.h"
#include "enemies/EnemyHelicopter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "survival/MapSurvival.h"
#include "survival/SupportBomb.h"
#include "survival/SupportBooster.h"
#include "survival/SupportRestoreHp.h"
#include "survival/SurvivalModeController.h"
#include "survival/UIModeSurvival.h"

namespace {

using engine::Vector2;

// Null outside survival, since the cast fails for another mode's controller; callers then do
// without walls or a middle.
MapSurvival* Arena() {
    GameController* gc =
        GameController::Exists() ? GameController::Instance() : engine::World::Get().FindObjectOfType<GameController>();
    auto* mode = gc ? dynamic_cast<SurvivalModeController*>(gc->modeController.get()) : nullptr;
    return mode ? mode->Map() : nullptr;
}

}  // namespace

UIModeSurvival* SurvivalTactics::Panel() const {
    if (!panel_) panel_ = engine::World::Get().FindObjectOfType<UIModeSurvival>(true);
    return panel_.get();
}

SurvivalTactics::Priority SurvivalTactics::FirstTarget(Vector2 hero,
                                                       const std::vector<engine::Ref<BaseUnit>>& units) const {
    Priority best;
    float bestDx = kAircraftReach;
    for (const auto& ref : units) {
        auto* heli = dynamic_cast<EnemyHelicopter*>(ref.get());
        if (!heli || heli->isDead || !heli->gameObject()->activeInHierarchy()) continue;
        const engine::Vector3 p = heli->transform()->position();
        const float dx = std::fabs(p.x - hero.x);
        // The limit starts at kAircraftReach and shrinks to the best so far, so a helicopter
        // exactly 14 away is out and the first of two equals stays. Only sideways distance counts.
        if (dx >= bestDx) continue;
        bestDx = dx;
        best = {heli, {p.x, p.y}};
    }
    return best;
}

SurvivalTactics::Engage SurvivalTactics::EngageAircraft(Vector2 hero, bool facingRight, Vector2 aircraft,
                                                        int frame) const {
    Engage e;
    // The raised gun is about a unit above the feet.
    const float run = std::max(aircraft.y - hero.y - 1.2f, 1.f) * kUpRun;
    // The side the hero is on already, unless a wall leaves no room there.
    float side = hero.x <= aircraft.x ? -1.f : 1.f;
    float spotX = aircraft.x + side * run;
    if (MapSurvival* map = Arena()) {
        // A missing margin makes its bound equal to spotX, so that side does not force a switch.
        const float left = map->marginLeft ? map->marginLeft->position().x + kArenaEdge : spotX;
        const float right = map->marginRight ? map->marginRight->position().x - kArenaEdge : spotX;
        if (spotX < left || spotX > right) {
            side = -side;
            spotX = aircraft.x + side * run;
        }
    }
    const float toSpot = spotX - hero.x;
    const bool wantRight = aircraft.x > hero.x;
    e.fire = true;
    // Moving comes first, turning second and aiming last: v stays 0 until the hero is within 0.8
    // of the spot and faces the helicopter.
    if (std::fabs(toSpot) > 0.8f) {
        e.h = toSpot > 0 ? 1.f : -1.f;
    } else if (facingRight != wantRight) {
        e.h = wantRight ? 0.5f : -0.5f;  // turn round
    } else {
        // Frames 0 to 20 of each 24 look up, 21 to 23 level off.
        e.v = frame % kAimCycle < kAimCycle - kLevelFrames ? 1.f : 0.f;
    }
    return e;
}

float SurvivalTactics::HomeDirection(Vector2 hero) const {
    MapSurvival* map = Arena();
    // Without a middle marker the hero's own x is used, which gives no push.
    const float middle = map && map->cameraInitialPoint ? map->cameraInitialPoint->position().x : hero.x;
    return std::fabs(middle - hero.x) > 1 ? (middle > hero.x ? 1.f : -1.f) : 0;
}

float SurvivalTactics::KeepInArena(float h, Vector2 hero) const {
    MapSurvival* map = Arena();
    if (!map) return h;
    if (map->marginLeft && h < 0 && hero.x < map->marginLeft->position().x + kArenaEdge) return 0;
    if (map->marginRight && h > 0 && hero.x > map->marginRight->position().x - kArenaEdge) return 0;
    return h;
}

engine::Component* SurvivalTactics::WantedSupport(const BaseUnit* hero, int enemiesNear, bool aircraftNear) const {
    UIModeSurvival* panel = Panel();
    if (!panel) return nullptr;
    const int gems = GameData::playerResources ? GameData::playerResources->gem : 0;
    const bool low = hero->stats.MaxHp() > 0 && hero->stats.HP() < kHealBelow * hero->stats.MaxHp();
    // The panel's own order decides when several items fit: the first match is returned.
    for (auto& ref : panel->supports) {
        BaseSupportItem* item = ref.get();
        if (!item || !item->IsActive() || item->priceUse > gems) continue;
        if (dynamic_cast<SupportRestoreHp*>(item) && low) return item;
        // The bombs fall from above the view: they reach a helicopter too.
        if (dynamic_cast<SupportBomb*>(item) && (enemiesNear >= kCrowdForBomb || aircraftNear)) return item;
        if (auto* booster = dynamic_cast<SupportBooster*>(item);
            booster && !booster->isUsedCurrentWave && enemiesNear > 0)
            return item;
    }
    return nullptr;
}

engine::Component* SurvivalTactics::SupportButton(const BaseUnit* hero, int enemiesNear, bool aircraftNear,
                                                  bool* isItem) const {
    *isItem = false;
    UIModeSurvival* panel = Panel();
    if (!panel) return nullptr;
    const bool hasGroup = static_cast<bool>(panel->groupSupportItems);
    const bool open = !hasGroup || panel->groupSupportItems->activeSelf();
    engine::Component* item = WantedSupport(hero, enemiesNear, aircraftNear);
    // The item is not returned while its group is closed: the toggle comes first, and a later call
    // can give the item once the group is active.
    if (item && !open) return panel->buttonToggleSupport.get();
    if (item) {
        *isItem = true;
        return item;
    }
    // Nothing to call in: the group goes away again, clear of the view.
    return hasGroup && open ? panel->buttonToggleSupport.get() : nullptr;
}
