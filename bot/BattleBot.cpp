#include "bot/BattleBot.h"

#include <array>
#include <cmath>

#include "battle/BaseBullet.h"
#include "battle/GameController.h"
#include "battle/Shooter.h"
#include "campaign/AutoMoveBar.h"
#include "campaign/RubberBoat.h"
#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "enemies/BaseEnemy.h"
#include "enemies/EnemyBazooka.h"
#include "enemies/EnemyBomber.h"
#include "enemies/EnemyFire.h"
#include "enemies/EnemyGeneral.h"
#include "enemies/EnemyGrenade.h"
#include "enemies/EnemyHelicopter.h"
#include "enemies/EnemyKnife.h"
#include "enemies/EnemyMarine.h"
#include "enemies/EnemyMonkey.h"
#include "enemies/EnemyParachutist.h"
#include "enemies/EnemyRifle.h"
#include "enemies/EnemySniper.h"
#include "enemies/EnemySpider.h"
#include "enemies/EnemyTank.h"
#include "enemies/EnemyTankCannon.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/UI.h"
#include "hud/HudBoss.h"
#include "hud/HudSaveMe.h"
#include "hud/HudSelectBooster.h"
#include "hud/UIController.h"
#include "player/Dudod.h"
#include "survival/HudSurvivalGuide.h"
#include "survival/MapSurvival.h"
#include "survival/SupportBomb.h"
#include "survival/SupportBooster.h"
#include "survival/SupportRestoreHp.h"
#include "survival/SurvivalModeController.h"
#include "survival/UIModeSurvival.h"
#include "weapons/Flame.h"
#include "weapons/GunFlame.h"
#include "weapons/Shotgun.h"

namespace {

using engine::Input;
using engine::Vector2;

constexpr float kFireRangeX = 11;  // about the width of the view
constexpr float kFireRangeY = 4.5f;
constexpr float kKeepDistance = 5;       // close in until this far, then stand and shoot
constexpr float kOverheadHeight = 1.8f;  // a target this far up flies
constexpr float kUnderDistance = 0.6f;   // how close below a flyer the hero stands
constexpr float kLookUpHeight = 1.4f;    // an enemy this far up is shot straight up
constexpr float kFlyerPenalty = 20;
constexpr float kGrenadeRange = 7;
constexpr float kGroupRadius = 3;
constexpr int kGroupForGrenade = 2;
// Target choice: a soldier who shoots, in range, comes before a nearer tank
// (its armour takes long, he hurts now); one at the hero's side with a blade
// before anything; a nearly dead one is finished first.
constexpr float kShooterBonus = 4;
constexpr float kCloseMeleeBonus = 6;
constexpr float kCloseMelee = 2.5f;
constexpr float kFinishBonus = 1.5f;
// Guns whose shots stop short: closed in to this far.
constexpr float kShortGunRange = 2.4f;
// How far below his feet a vehicle's top is looked for.
constexpr float kVehicleTopLook = 0.3f;
constexpr float kWallLook = 0.8f;        // a wall this near at his side closes it
constexpr float kVehicleStepOff = 1.5f;  // where he comes down off a tank's end
// Hurt while below this share of health: a jump takes him over the next shots.
constexpr float kDodgeBelow = 0.7f;
// Hops with time between to walk on: hopping at every shot kept him in place.
constexpr int kDodgeInterval = 100;
constexpr int kHopFrames = 75;
// A shot at body height this many seconds away is hopped over: soon enough
// to be off the ground in time, late enough to be still up when it passes.
constexpr float kShotWarnMin = 0.12f;
constexpr float kShotWarnMax = 0.4f;
constexpr float kShotLookX = 5;
constexpr float kShotBandMid = 0.9f;
constexpr float kShotBandHeight = 1.4f;
constexpr int kStuckFrames = 24;  // pushing on without moving: jump
constexpr int kJumpCooldown = 30;
// A press reaches the hero a frame or two later; he is off the ground soon after.
constexpr int kTakeOffFrames = 8;
constexpr int kLevelFrames = 4;     // longer than a jump's top
constexpr float kEdgeLook = 0.45f;  // a step ahead at the walkway's end
constexpr float kFloorDepth = 30;   // deeper than any drop between floors
constexpr int kClickInterval = 20;
// How far ahead a drift in the air is followed, and how far a floor is looked for.
constexpr float kDriftFrames = 12;
constexpr float kRescueStep = 0.25f;
constexpr float kRescueReach = 2.5f;
constexpr int kFireHoldFrames = 30;
// Shooting at one enemy this long without hurting it (one standing on the
// hero's head, one the shots pass under): step aside for a while.
constexpr int kNoHarmFrames = 150;
constexpr int kStepAsideFrames = 50;
// The scene's service of that kind, without making one where there is none.
template <class T>
T* Live() {
    return T::Exists() ? T::Instance() : engine::World::Get().FindObjectOfType<T>();
}

// What an enemy of that kind does to the hero, as a player learns it.
enum class Threat { Shooter, Melee, Vehicle, Other };

Threat ThreatOf(const BaseEnemy* e) {
    if (dynamic_cast<const EnemyRifle*>(e) || dynamic_cast<const EnemySniper*>(e) ||
        dynamic_cast<const EnemyBazooka*>(e) || dynamic_cast<const EnemyMarine*>(e) ||
        dynamic_cast<const EnemyParachutist*>(e) || dynamic_cast<const EnemyGeneral*>(e) ||
        dynamic_cast<const EnemyGrenade*>(e) || dynamic_cast<const EnemySpider*>(e))
        return Threat::Shooter;
    if (dynamic_cast<const EnemyKnife*>(e) || dynamic_cast<const EnemyMonkey*>(e) || dynamic_cast<const EnemyFire*>(e))
        return Threat::Melee;
    if (dynamic_cast<const EnemyTank*>(e) || dynamic_cast<const EnemyTankCannon*>(e) ||
        dynamic_cast<const EnemyHelicopter*>(e))
        return Threat::Vehicle;
    return Threat::Other;
}

// How far the hero's gun reaches: most guns cross the view, a few stop short.
float GunRange(const BaseUnit* hero) {
    const auto* dudod = dynamic_cast<const Dudod*>(hero);
    const BaseGun* gun = dudod ? dudod->normalGun.get() : nullptr;
    if (dynamic_cast<const Shotgun*>(gun) || dynamic_cast<const GunFlame*>(gun)) return kShortGunRange;
    return kFireRangeX;
}

Vector2 Pos(const BaseUnit* u) {
    const engine::Vector3 p = u->transform()->position();
    return {p.x, p.y};
}

}  // namespace

BattleBot::BattleBot(Options options) : options_(std::move(options)) {}

BattleBot::~BattleBot() { Detach(); }

void BattleBot::Attach() {
    if (attached_) return;
    attached_ = true;
    engine::Engine::AddSystem(this);
}

void BattleBot::Detach() {
    if (!attached_) return;
    attached_ = false;
    ReleaseAll();
    engine::Engine::RemoveSystem(this);
}

void BattleBot::OnShutdown() {
    ReleaseAll();
    listening_ = false;
    sceneId_ = -1;
}

void BattleBot::LateUpdate() {
    if (engine::SceneManager::ActiveSceneId() != sceneId_) {
        sceneId_ = engine::SceneManager::ActiveSceneId();
        listening_ = false;
    }
    if (!Live<GameController>()) return;
    ListenForResult();
    if (cooldownClick_ > 0) --cooldownClick_;
    if (cooldownJump_ > 0) --cooldownJump_;
    if (cooldownGrenade_ > 0) --cooldownGrenade_;

    if (result_ != Result::None) {
        ++framesSinceResult_;
        ReleaseAll();
        if (options_.quitAfterResultFrames >= 0 && framesSinceResult_ >= options_.quitAfterResultFrames)
            engine::Engine::Quit();
        return;
    }
    if (PressScreenButtons()) {
        ReleaseAll();
        return;
    }
    Play();
}

void BattleBot::ListenForResult() {
    if (listening_) return;
    listening_ = true;
    // Owned by the scene's GameController: the listener goes with the battle.
    EventDispatcher::Instance()->RegisterListener<bool>(
        EventID::GameEnd,
        [this](EventDispatcher::Sender, bool& isWin) {
            if (result_ == Result::None) result_ = isWin ? Result::Won : Result::Lost;
        },
        Live<GameController>());
}

bool BattleBot::Click(engine::Component* button) {
    if (!button || cooldownClick_ > 0) return true;
    cooldownClick_ = kClickInterval;
    ++clicks_;
    Input::Click(engine::UI::PathOf(button->gameObject()));
    return true;
}

// The screens that stop the battle and wait for a button.
bool BattleBot::PressScreenButtons() {
    UIController* ui = Live<UIController>();
    if (!ui) return false;
    if (HudSelectBooster* boosters = ui->hudSelectBooster.get();
        boosters && boosters->popup && boosters->popup->activeInHierarchy()) {
        // Unless told otherwise a tester picks no booster: the stage as it is.
        return Click(boosters->btnStart.get());
    }
    // The mech boss's info panel: read, then fight.
    if (HudBoss* boss = ui->hudBoss.get();
        boss && boss->infoBossMegatron && boss->infoBossMegatron->activeInHierarchy())
        return Click(boss->btnStartFight.get());
    if (HudSaveMe* saveMe = ui->hudSaveMe.get(); saveMe && saveMe->gameObject()->activeInHierarchy()) {
        ++saveMeFrames_;
        if (!options_.useSaveMe) return true;  // wait for the countdown
        engine::Button* byGem = saveMe->btnReviveByGem.get();
        engine::Button* byAds = saveMe->btnWatchAds.get();
        engine::Button* pick = byGem && byGem->IsInteractable()   ? byGem
                               : byAds && byAds->IsInteractable() ? byAds
                                                                  : nullptr;
        if (pick && cooldownClick_ == 0) ++saveMeTaken_;
        if (pick) Click(pick);
        return true;
    }
    return PressSurvivalButtons();
}

// The guide that waits for the run's start.
bool BattleBot::PressSurvivalButtons() {
    if (GameData::mode != GameMode::Survival) return false;
    if (!guide_) guide_ = engine::World::Get().FindObjectOfType<HudSurvivalGuide>(true);
    HudSurvivalGuide* guide = guide_.get();
    if (!guide || !guide->IsOpen()) return false;
    return Click(guide->buttonStart.get());
}

BattleBot::Target BattleBot::FindTarget(Vector2 hero) const {
    static const uint32_t walls = engine::Layers::GetMask({"Ground"});
    Target best;
    int nearCount = 0;
    Live<GameController>()->CopyUnits(units_);
    for (auto& ref : units_) {
        auto* enemy = dynamic_cast<BaseEnemy*>(ref.get());
        if (!enemy || enemy->isDead || !enemy->gameObject()->activeInHierarchy()) continue;
        const Vector2 p = Pos(enemy);
        if (std::fabs(p.x - hero.x) <= kFireRangeX && std::fabs(p.y - hero.y) <= kFireRangeY) {
            ++nearCount;
            if (const std::string_view kind = enemy->TypeName(); kindsMet_.find(kind) == kindsMet_.end())
                kindsMet_.emplace(kind);
        }
        float d = std::hypot(p.x - hero.x, p.y - hero.y);
        // Those in the air come after those on the ground: a plane passing over
        // must not hold the hero up while soldiers shoot at him.
        if (p.y - hero.y > kOverheadHeight) d += kFlyerPenalty;
        const Threat threat = ThreatOf(enemy);
        const bool inView = std::fabs(p.x - hero.x) <= kFireRangeX && std::fabs(p.y - hero.y) <= kFireRangeY;
        if (threat == Threat::Shooter && inView) d -= kShooterBonus;
        if (threat == Threat::Melee && std::fabs(p.x - hero.x) <= kCloseMelee) d -= kCloseMeleeBonus;
        if (inView && enemy->stats.MaxHp() > 0 && enemy->stats.hp < 0.3f * enemy->stats.MaxHp()) d -= kFinishBonus;
        if (best.unit && d >= best.distance) continue;
        // One behind a wall (a zone left behind) cannot be reached or shot;
        // a survival arena is closed, so there every enemy is on the way.
        if (GameData::mode != GameMode::Survival &&
            engine::Physics2D::Linecast({hero.x, hero.y + 0.8f}, {p.x, p.y + 0.3f}, walls).collider)
            continue;
        best = {enemy, p, d, 0, 0};
        best.vehicle = threat == Threat::Vehicle;
        best.flyer = dynamic_cast<EnemyHelicopter*>(enemy) || dynamic_cast<EnemyBomber*>(enemy);
        best.low = dynamic_cast<EnemySpider*>(enemy) != nullptr;
    }
    best.nearCount = nearCount;
    if (best.unit)
        best.blocked = static_cast<bool>(
            engine::Physics2D::Linecast({hero.x, hero.y + 0.8f}, {best.position.x, best.position.y + 0.3f}, walls)
                .collider);
    if (best.unit) {
        for (auto& ref : units_) {
            auto* enemy = dynamic_cast<BaseEnemy*>(ref.get());
            if (!enemy || enemy->isDead || !enemy->gameObject()->activeInHierarchy()) continue;
            const Vector2 p = Pos(enemy);
            if (std::hypot(p.x - best.position.x, p.y - best.position.y) <= kGroupRadius) ++best.groupSize;
        }
    }
    units_.clear();
    return best;
}

bool BattleBot::GapOrObstacleAhead(Vector2 hero, float dir) const {
    static const uint32_t ground = engine::Layers::GetMask({"Ground", "Obstacle"});
    static const uint32_t obstacle = engine::Layers::GetMask({"Obstacle"});
    // No floor a step ahead.
    const Vector2 ahead{hero.x + dir * 1.0f, hero.y + 0.5f};
    if (!engine::Physics2D::Raycast(ahead, {0, -1}, 2.5f, ground).collider) return true;
    // Something to climb right in front.
    const Vector2 knee{hero.x, hero.y + 0.3f};
    return static_cast<bool>(engine::Physics2D::Raycast(knee, {dir, 0}, 0.9f, obstacle).collider);
}

// A gap right in front: one more step and he drops with nothing below to
// land on. A drop to a lower floor (off a platform or a ledge) is no gap.
bool BattleBot::EdgeAhead(Vector2 hero, float dir) const {
    static const uint32_t ground = engine::Layers::GetMask({"Ground", "Obstacle"});
    const Vector2 ahead{hero.x + dir * kEdgeLook, hero.y + 0.5f};
    return !engine::Physics2D::Raycast(ahead, {0, -1}, kFloorDepth, ground).collider;
}

bool BattleBot::OverVoid(Vector2 hero) const {
    static const uint32_t ground = engine::Layers::GetMask({"Ground", "Obstacle"});
    return !engine::Physics2D::Raycast({hero.x, hero.y + 0.5f}, {0, -1}, kFloorDepth, ground).collider;
}

bool BattleBot::OnVehicle(Vector2 hero, float* vehicleX) const {
    static const uint32_t vehicles = engine::Layers::GetMask({"Vehicle Enemy"});
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast({hero.x, hero.y + 0.1f}, {0, -1}, kVehicleTopLook, vehicles);
    if (!hit.collider) return false;
    *vehicleX = hit.collider->transform()->position().x;
    return true;
}

bool BattleBot::ShotComing(Vector2 hero) const {
    static const uint32_t shots = engine::Layers::GetMask({"Bullet Enemy"});
    std::array<engine::Collider2D*, 16> found{};
    // Shots are sensors: the query sees them only while asked to.
    const bool hitTriggers = engine::Physics2D::queriesHitTriggers();
    engine::Physics2D::SetQueriesHitTriggers(true);
    const int n = engine::Physics2D::OverlapBoxNonAlloc({hero.x, hero.y + kShotBandMid},
                                                        {2 * kShotLookX, kShotBandHeight}, 0, found, shots);
    engine::Physics2D::SetQueriesHitTriggers(hitTriggers);
    for (int i = 0; i < n; ++i) {
        const BaseBullet* b = found[i]->GetComponentInParent<BaseBullet>();
        if (!b || b->moveSpeed <= 0) continue;
        const engine::Vector3 p = b->transform()->position();
        const Vector2 dir = b->transform()->right();
        const float dx = hero.x - p.x;
        // Level and on its way to him; a shell falling from above is no hop's business.
        if (dx * dir.x <= 0 || std::fabs(dir.y) > 0.5f) continue;
        const float t = std::fabs(dx) / (b->moveSpeed * std::fabs(dir.x));
        if (t >= kShotWarnMin && t <= kShotWarnMax) return true;
    }
    return false;
}

bool BattleBot::StandingOnCarrier(Vector2 hero) const {
    static const uint32_t ground = engine::Layers::GetMask({"Ground"});
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast({hero.x, hero.y + 0.1f}, {0, -1}, 0.3f, ground);
    return hit.collider && hit.collider->GetComponent<AutoMoveBar>();
}

void BattleBot::Play() {
    GameController* gc = Live<GameController>();
    BaseUnit* hero = gc->Player();
    if (!hero || hero->isDead || !gc->IsGameStarted() || options_.idle) {
        ReleaseAll();
        return;
    }
    const Vector2 me = Pos(hero);
    Target target = FindTarget(me);
    // Hurt and low: hop over the next shots of the volley (the volley comes
    // at the height of a standing hero).
    if (hero->stats.hp < lastHeroHp_)
        hurtFrames_ = 0;
    else
        ++hurtFrames_;
    lastHeroHp_ = hero->stats.hp;
    if (cooldownDodge_ > 0) --cooldownDodge_;
    const bool dodge = cooldownDodge_ == 0 && (ShotComing(me) || (hurtFrames_ < 6 && hero->stats.MaxHp() > 0 &&
                                                                  hero->stats.hp < kDodgeBelow * hero->stats.MaxHp()));
    if (dodge) cooldownDodge_ = kDodgeInterval;

    const bool survival = GameData::mode == GameMode::Survival;
    // In survival a helicopter within reach goes before the nearest enemy.
    SurvivalTactics::Priority aircraft;
    if (survival) {
        gc->CopyUnits(units_);
        aircraft = survival_.FirstTarget(me, units_);
        units_.clear();
        if (aircraft.unit) {
            target.unit = aircraft.unit;
            target.position = aircraft.position;
            target.blocked = false;
            target.groupSize = 0;
        }
    } else if (target.unit && dynamic_cast<EnemyHelicopter*>(target.unit)) {
        // A helicopter's volley comes down where he stands: he fights it from
        // the side, aiming up at a slant, as in survival.
        aircraft.unit = target.unit;
        aircraft.position = target.position;
    }
    float h = 1;  // on to the right by default: the stages run that way
    float v = 0;
    if (survival) {
        h = survival_.HomeDirection(me);
        bool isItem = false;
        if (engine::Component* button = survival_.SupportButton(hero, target.nearCount, aircraft.unit, &isItem);
            button && cooldownClick_ == 0) {
            if (isItem) ++supportsUsed_;
            Click(button);
        }
    }
    bool fire = false;
    auto* shooterNow = dynamic_cast<Shooter*>(hero);
    const bool groundedNow = !shooterNow || shooterNow->IsGrounded();
    if (target.unit) {
        const float dx = target.position.x - me.x;
        const float dy = target.position.y - me.y;
        const float dir = dx >= 0 ? 1.f : -1.f;
        const bool inRange = std::fabs(dx) <= kFireRangeX && std::fabs(dy) <= kFireRangeY;
        // Something flying high is shot from right below it; a ledge between,
        // or an enemy up on one above the line of fire: walk up to it and climb.
        const bool overhead = dy > kOverheadHeight;
        const bool climb = !overhead && (target.blocked || (dy > 1.5f && std::fabs(dx) > 1));
        // A short gun is fired from up close; the others from a keeping distance.
        const float range = GunRange(hero);
        const float keep = range < kKeepDistance ? range - 0.3f : kKeepDistance;
        if (std::fabs(dx) > (overhead ? kUnderDistance : keep) || !inRange || climb)
            h = dir;
        else if (hero->IsFacingRight() != (dir > 0))
            h = dir * 0.5f;  // turn round
        else
            h = 0;
        // Straight up at one above him. (A soldier's middle stands about 0.8
        // over the feet of a hero on the same floor: that is no reason to look up.)
        if (dy > kLookUpHeight && std::fabs(dx) < 2.5f) {
            v = 1;
            h = 0;
        } else if (survival && dy < -0.8f && std::fabs(dx) > 1) {
            h = dir;  // below the terrace we stand on, under its edge: down to it
        } else if (groundedNow && dy < -0.8f && std::fabs(dx) < 4) {
            // Below a platform we stand on: off it on its side (the shots
            // pass over it), on the way when it is right below.
            h = std::fabs(dx) >= 0.3f ? dir : 1.f;
        }
        fire = inRange || (v > 0 && dy <= kFireRangeX);  // straight up the gun reaches as far
        // A crawler is under a standing hero's line of fire: crouch to it.
        if (target.low && h == 0 && v == 0 && inRange && std::fabs(dy) < 1.2f) v = -1;
        if (fire && target.unit == lastTarget_.get() && target.unit->stats.hp >= lastTargetHp_) {
            if (++noHarmFrames_ >= kNoHarmFrames) {
                noHarmFrames_ = 0;
                stepAside_ = kStepAsideFrames;
                stepAsideDir_ = dx >= 0 ? -1.f : 1.f;
            }
        } else {
            noHarmFrames_ = 0;
        }
        lastTarget_ = target.unit;
        lastTargetHp_ = target.unit->stats.hp;
        // A grenade for a group, or for armour that the gun takes long over.
        if (inRange && (target.groupSize >= kGroupForGrenade || target.vehicle) && std::fabs(dx) <= kGrenadeRange &&
            std::fabs(dx) >= 1.5f && cooldownGrenade_ == 0 && hero->IsFacingRight() == (dir > 0)) {
            cooldownGrenade_ = 90;
            ++grenades_;
            Tap(Input::kGrenade, grenadeHeld_);
        }
    }
    // On a tank's top his shots pass over it and over the soldiers by it:
    // off it by the nearer end, whatever he aims at (turning to each target
    // in turn kept him up there).
    float vehicleX = 0;
    const bool onVehicle = groundedNow && OnVehicle(me, &vehicleX);
    if (onVehicle) {
        h = me.x >= vehicleX ? 1.f : -1.f;
        // Not into a wall the tank is pushed against, nor down into a gap by it.
        static const uint32_t walls = engine::Layers::GetMask({"Ground"});
        if (engine::Physics2D::Raycast({me.x, me.y + 0.5f}, {h, 0}, kWallLook, walls).collider ||
            OverVoid({me.x + h * kVehicleStepOff, me.y}))
            h = -h;
        v = 0;
    }
    if (aircraft.unit) {
        const SurvivalTactics::Engage e =
            survival_.EngageAircraft(me, hero->IsFacingRight(), aircraft.position, ++survivalFrames_);
        h = e.h;
        v = e.v;
        fire = e.fire;
        stepAside_ = 0;
    }
    if (stepAside_ > 0) {
        --stepAside_;
        h = stepAsideDir_;
        v = 0;
    }
    if (survival) h = survival_.KeepInArena(h, me);

    // A jump over a gap is finished in the direction it started: turning to a
    // target in mid-air drops the hero into the gap. The press reaches him a
    // frame or two later, so the push holds from the press on.
    if (!groundedNow) takeOffFrames_ = 0;
    if (takeOffFrames_ > 0) --takeOffFrames_;
    // Off the ground and no longer rising or falling: the jump landed on
    // something that is no ground (an enemy, a tank), and is over.
    levelFrames_ = !groundedNow && std::fabs(me.y - lastPosition_.y) < 0.003f ? levelFrames_ + 1 : 0;
    if (levelFrames_ >= kLevelFrames) {
        airDirection_ = 0;
        dodgeInAir_ = false;  // a hop that came down on something
    }
    if ((!groundedNow || takeOffFrames_ > 0) && airDirection_ != 0) {
        h = airDirection_;
        // Still on the ground at the brink: the press has not lifted him
        // yet, and one more step drops him in. He waits for it there.
        if (groundedNow && EdgeAhead(me, airDirection_)) h = 0;
    } else if (groundedNow)
        airDirection_ = 0;

    auto* boat = dynamic_cast<RubberBoat*>(hero);
    // Resting on something that is not ground (an enemy's head, a tank) he
    // has no jump and his shots pass over what he stands on: he gets off it,
    // the other way at each try, in case one side is closed.
    if (!boat && !groundedNow && std::fabs(me.x - lastPosition_.x) < 0.01f &&
        std::fabs(me.y - lastPosition_.y) < 0.01f) {
        if (++restFrames_ >= kStuckFrames) {
            restFrames_ = 0;
            backOff_ = kStepAsideFrames;
            backOffDir_ =
                backOffTries_++ == 0 ? (h > 0 || (h == 0 && hero->IsFacingRight()) ? -1.f : 1.f) : -backOffDir_;
            // Never off the side that hangs over a gap.
            if (OverVoid({me.x + backOffDir_, me.y}) && !OverVoid({me.x - backOffDir_, me.y}))
                backOffDir_ = -backOffDir_;
        }
    } else if (groundedNow) {
        restFrames_ = 0;
        backOffTries_ = 0;
    }
    if (backOff_ > 0) {
        --backOff_;
        h = backOffDir_;
    }

    // Jumps: hint points, gaps and obstacles ahead, or stuck while pushing on.
    bool jump = false;
    bool stuckJump = false;
    // A boat's course is the boss tactics'.
    if (!boat && std::fabs(h) > 0.75f) {
        const float dir = h > 0 ? 1.f : -1.f;
        while (nextJumpPoint_ < options_.jumpPoints.size() && options_.jumpPoints[nextJumpPoint_] < me.x - 1)
            ++nextJumpPoint_;
        if (nextJumpPoint_ < options_.jumpPoints.size() &&
            std::fabs(options_.jumpPoints[nextJumpPoint_] - me.x) < 0.6f) {
            jump = true;
            ++nextJumpPoint_;
        }
        // An aircraft overhead is no reason to cross a gap: it comes round again.
        if (groundedNow && GapOrObstacleAhead(me, dir) && !(target.unit && target.flyer)) jump = true;
        // Up to one on a ledge; an aircraft is shot from below, not jumped at.
        if (groundedNow && target.unit && !target.flyer && (target.blocked || target.position.y - me.y > 1.5f) &&
            std::fabs(target.position.x - me.x) < 3)
            jump = true;
        // Pushing on the ground without moving; a hop's top is no wall.
        if (groundedNow && std::fabs(me.x - lastPosition_.x) < 0.01f)
            ++stuckFrames_;
        else
            stuckFrames_ = 0;
        if (stuckFrames_ >= kStuckFrames) {
            jump = true;
            stuckJump = true;
            stuckFrames_ = 0;
        }
    } else {
        stuckFrames_ = 0;
    }
    // Straight up, and never by a gap's edge.
    if (dodge && !boat && groundedNow && !GapOrObstacleAhead(me, 1) && !GapOrObstacleAhead(me, -1) &&
        airDirection_ == 0 && cooldownJump_ == 0 && !jumpHeld_) {
        jump = true;
        h = 0;
        dodgeInAir_ = true;
        dodgeTakeOff_ = kTakeOffFrames;
        hopFrames_ = kHopFrames;
    }
    // A hop is landed where it started: pushing on in the air lands past a
    // gap's edge, with no floor left to jump from. He is still on the ground
    // for a frame or two after the press.
    if (dodgeTakeOff_ > 0) --dodgeTakeOff_;
    // Longer than any hop: he rides something that carries him (a shuttle).
    if (hopFrames_ > 0 && --hopFrames_ == 0) dodgeInAir_ = false;
    if (shooterNow && groundedNow && !jump && dodgeTakeOff_ == 0) dodgeInAir_ = false;
    if (dodgeInAir_ && !jump && airDirection_ == 0) h = 0;
    // Off the ground with no gap jump under way (a hop, a slip off an edge, a
    // fall off an enemy's head): steer for the nearest floor when the drift
    // carries him over nothing.
    if (!boat && !groundedNow && airDirection_ == 0) {
        const float drift = (me.x - lastPosition_.x) * kDriftFrames;
        if (OverVoid(me) || OverVoid({me.x + drift, me.y})) {
            for (float d = kRescueStep; d <= kRescueReach; d += kRescueStep) {
                if (!OverVoid({me.x - d, me.y})) {
                    h = -1;
                    break;
                }
                if (!OverVoid({me.x + d, me.y})) {
                    h = 1;
                    break;
                }
            }
        }
    }
    // A boss fight: its own moves, jumps and pauses of fire.
    if (BossTactics::Choice c{h, v, jump, fire}; tactics_.Play(hero, me, target.unit, c)) {
        h = c.h;
        v = c.v;
        jump = c.jump;
        fire = c.fire;
    }
    // From a tank's top he walks off: a jump from up there flies past the
    // edge he meant to take off from. Held there (a second tank, a wall),
    // he jumps.
    if (onVehicle && !stuckJump) jump = false;
    // Riding a lift or a bar: wait for it rather than jump out of it.
    if (jump && StandingOnCarrier(me)) jump = false;
    lastPosition_ = me;
    // A press in the air would be a second jump from wherever he is, pushed
    // the way he happens to face: only from the ground.
    const bool jumpNow = jump && cooldownJump_ == 0 && !jumpHeld_ && groundedNow;
    // Never a step over a gap without a jump under way: a turn's slow step,
    // a jump cooling down or held back on a carrier, or a walk over enemies'
    // heads (no jump from there) waits at the edge instead of dropping in.
    // (Off the ground, in water or in the air, the way out is not held back.)
    if (!boat && groundedNow && !jumpNow && airDirection_ == 0 && h != 0 && EdgeAhead(me, h > 0 ? 1.f : -1.f)) h = 0;
    if (jumpNow) {
        cooldownJump_ = kJumpCooldown;
        ++jumps_;
        if (std::fabs(h) > 0.75f) {
            airDirection_ = h > 0 ? 1.f : -1.f;
            takeOffFrames_ = kTakeOffFrames;
            dodgeInAir_ = false;  // a jump on, no hop any more
        }
        Tap(Input::kJump, jumpHeld_);
    } else if (jumpHeld_) {
        Hold(Input::kJump, jumpHeld_, false);
    }
    if (grenadeHeld_ && cooldownGrenade_ < 89) Hold(Input::kGrenade, grenadeHeld_, false);

    // A hold lets go now and then: a melee strike or a jump can end the gun's
    // hold, and only a new press starts it again, as with a thumb.
    if (fire && fireHeld_ && ++fireFrames_ >= kFireHoldFrames) {
        fireFrames_ = 0;
        fire = false;
    }
    Hold(Input::kFire, fireHeld_, fire);
    if (h != axisH_) Input::SetVirtualAxis(Input::kHorizontal, axisH_ = h);
    if (v != axisV_) Input::SetVirtualAxis(Input::kVertical, axisV_ = v);
}

void BattleBot::Tap(const char* button, bool& held) { Hold(button, held, true); }

void BattleBot::Hold(const char* button, bool& held, bool down) {
    if (held == down) return;
    held = down;
    Input::SetVirtualButton(button, down);
}

void BattleBot::ReleaseAll() {
    Hold(Input::kFire, fireHeld_, false);
    Hold(Input::kJump, jumpHeld_, false);
    Hold(Input::kGrenade, grenadeHeld_, false);
    if (axisH_ != 0) Input::SetVirtualAxis(Input::kHorizontal, axisH_ = 0);
    if (axisV_ != 0) Input::SetVirtualAxis(Input::kVertical, axisV_ = 0);
}
