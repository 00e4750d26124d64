#include "bot/BossTactics.h"

#include <cmath>

#include "battle/CameraFollow.h"
#include "battle/GameController.h"
#include "bosses/BossMegatank.h"
#include "bosses/BossMegatankColliderWheel.h"
#include "bosses/BossMegatron.h"
#include "bosses/BossProfessor.h"
#include "bosses/BossProfessorEnergyPulse.h"
#include "bosses/BossProfessorSatellite.h"
#include "bosses/RocketBossSubmarine.h"
#include "campaign/RubberBoat.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

using engine::Vector2;

Vector2 Pos(const BaseUnit* u) {
    const engine::Vector3 p = u->transform()->position();
    return {p.x, p.y};
}

float Sign(float x) { return x >= 0 ? 1.f : -1.f; }

bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }

// Mech: the band the hero keeps from it (its smash reaches 3.5), and how far
// from a landing mark.
constexpr float kMechNear = 4.2f, kMechFar = 9, kLandingClear = 4;
// Professor: how far to stand from its beam.
constexpr float kBeamClear = 2.5f;
constexpr float kProfessorNear = 2.5f, kProfessorFar = 4.5f, kMinionRange = 2;

}  // namespace

BaseUnit* BossTactics::FindBoss(BaseUnit* hero) {
    BaseUnit* boss = nullptr;
    GameController::Instance()->CopyUnits(units_);
    for (auto& ref : units_)
        if (ref && ref.get() != hero && ref->IsFinalBoss() && !ref->isDead && ref->gameObject()->activeInHierarchy()) {
            boss = ref.get();
            break;
        }
    units_.clear();
    return boss;
}

bool BossTactics::Play(BaseUnit* hero, Vector2 me, BaseUnit* target, Choice& c) {
    if (!hero || !GameController::Exists()) return false;
    if (dynamic_cast<RubberBoat*>(hero)) {
        PlayBoat(hero, me, target, c);
        lastH_ = c.h;
        return true;
    }
    hero_ = hero;
    target_ = target;
    BaseUnit* boss = FindBoss(hero);
    if (!boss) {
        crossDir_ = 0;
        beamSeen_ = false;
        return false;
    }
    if (auto* tank = dynamic_cast<BossMegatank*>(boss))
        PlayMegatank(tank, me, c);
    else if (dynamic_cast<BossMegatron*>(boss))
        PlayMegatron(boss, me, c);
    else if (dynamic_cast<BossProfessor*>(boss))
        PlayProfessor(boss, me, c);
    // A run across the arena is finished before anything else.
    if (crossDir_ != 0) {
        if ((crossDir_ > 0 && me.x >= crossUntilX_) || (crossDir_ < 0 && me.x <= crossUntilX_))
            crossDir_ = 0;
        else
            c.h = crossDir_;
    }
    lastH_ = c.h;
    return true;
}

float BossTactics::AwayFrom(float x, Vector2 me) const {
    const float dir = me.x >= x ? 1.f : -1.f;
    return NearEdge(me, dir, 2) ? -dir : dir;
}

bool BossTactics::NearEdge(Vector2 me, float dir, float margin) const {
    const CameraFollow* cam = CameraFollow::Find();
    if (!cam) return false;
    float left = cam->marginLeft, right = cam->marginRight;
    if (cam->left && cam->right) {
        left = std::max(left, cam->left->position().x);
        right = std::min(right, cam->right->position().x);
    }
    return dir > 0 ? me.x > right - margin : me.x < left + margin;
}

void BossTactics::StartCrossing(float x, float dir, float distance) {
    crossDir_ = dir;
    crossUntilX_ = x + dir * distance;
}

// The charge runs to where the hero stood: jump it as it comes.
void BossTactics::PlayMegatank(BaseUnit* boss, Vector2 me, Choice& c) const {
    auto* tank = static_cast<BossMegatank*>(boss);
    if (tank->colWheel && tank->colWheel->gameObject()->activeInHierarchy() && std::fabs(Pos(boss).x - me.x) < 4.5f)
        c.jump = true;
}

// Out of the smash's reach while there is room behind, away from a landing
// mark, and otherwise facing it and firing: every second spent running is
// a second not shooting.
void BossTactics::PlayMegatron(BaseUnit* boss, Vector2 me, Choice& c) {
    auto* mech = static_cast<BossMegatron*>(boss);
    const Vector2 at = Pos(boss);
    if (engine::GameObject* mark = mech->effectWarningPoint.get(); Shown(mark)) {
        const float x = mark->transform()->position().x;
        if (std::fabs(x - me.x) < kLandingClear) {
            c.h = AwayFrom(x, me);
            c.jump = false;
            return;
        }
    }
    const float dx = at.x - me.x;
    const float dist = std::fabs(dx);
    const float away = -Sign(dx);
    c.jump = false;
    if (at.y - me.y < 2 && dist < kMechNear && !NearEdge(me, away, 1)) {
        c.h = away;
    } else if (dist > kMechFar) {
        c.h = Sign(dx);
    } else if (hero_ && hero_->IsFacingRight() != (dx > 0)) {
        c.h = Sign(dx) * 0.5f;  // turn round
    } else {
        c.h = 0;
        c.fire = true;
    }
}

// Its beam starts right under it and sweeps towards the arena's middle and
// back: stand clear on the side it leaves, and cross it when it comes.
void BossTactics::PlayProfessor(BaseUnit* boss, Vector2 me, Choice& c) {
    auto* prof = static_cast<BossProfessor*>(boss);
    BossProfessorEnergyPulse* beam = prof->energyPulse.get();
    if (!beam || !beam->gameObject()->activeInHierarchy()) {
        beamSeen_ = false;
        // The enemies it calls end its call only when dead: close in on
        // them, for a gun of short reach too.
        if (target_ && target_ != boss && !dynamic_cast<BossProfessorSatellite*>(target_)) {
            const float tx = Pos(target_).x - me.x;
            if (std::fabs(tx) > kMinionRange) {
                c.h = Sign(tx);
            } else if (hero_->IsFacingRight() != (tx > 0)) {
                c.h = Sign(tx) * 0.5f;
            } else {
                c.h = 0;
            }
            c.fire = true;
            return;
        }
        // It hovers above a standing hero's line of fire: from a few steps
        // off, jump and fire level at the top of each jump.
        const float dx = Pos(boss).x - me.x;
        const float dist = std::fabs(dx);
        c.v = 0;
        c.fire = true;
        if (dist < kProfessorNear && !NearEdge(me, -Sign(dx), 1))
            c.h = -Sign(dx);
        else if (dist > kProfessorFar)
            c.h = Sign(dx);
        else if (hero_->IsFacingRight() != (dx > 0))
            c.h = Sign(dx) * 0.5f;
        else
            c.h = 0;
        c.jump = c.h == 0;
        return;
    }
    const float bx = Pos(boss).x;
    if (!beamSeen_) {
        beamSeen_ = true;
        beamDir_ = 0;
    } else if (std::fabs(bx - lastBeamX_) > 1e-4f) {
        beamDir_ = Sign(bx - lastBeamX_);
    }
    lastBeamX_ = bx;
    const float dx = me.x - bx;
    if (std::fabs(dx) >= kBeamClear + 1) {
        // Clear of it: keep so while it comes this way.
        if (beamDir_ != 0 && Sign(dx) == beamDir_)
            c.h = beamDir_;
        else
            c.h = 0;
        c.fire = false;
        return;
    }
    float dir = AwayFrom(bx, me);
    if (beamDir_ != 0) dir = -beamDir_;  // to the side it leaves behind
    if (NearEdge(me, dir, 1)) dir = -dir;
    if (dir != Sign(dx) && crossDir_ == 0) StartCrossing(bx, dir, kBeamClear + 1);
    c.h = dir;
    c.v = 0;
    c.fire = false;
    c.jump = false;
}

// A boat keeps its speed without input: hold a shooting distance behind the
// boss, jump (landing splashes) on marines alongside, and get off the spot a
// rocket flies to.
bool BossTactics::PlayBoat(BaseUnit* hero, Vector2 me, BaseUnit* target, Choice& c) {
    auto* boat = static_cast<RubberBoat*>(hero);
    c.h = 1;
    GameController::Instance()->CopyUnits(units_);
    for (auto& ref : units_)
        if (ref && ref->IsFinalBoss() && !ref->isDead) {
            // Whole sweeps between the edges of a band: a rocket flies
            // to where the boat was at its launch.
            const float dx = Pos(ref.get()).x - me.x;
            c.h = dx > 11 ? 1.f : (dx < 5.5f ? -1.f : (lastH_ != 0 ? lastH_ : -1.f));
        }
    units_.clear();
    // A marine alongside: hold the spot (the boat keeps its speed, so
    // back and forth) for the splash of the landing to reach it.
    const Vector2 tp = target ? Pos(target) : Vector2{};
    const bool marineNear = target && !target->IsFinalBoss() && std::fabs(tp.x - me.x) < 2.5f;
    if (marineNear) c.h = lastH_ > 0 ? -1.f : 1.f;
    // A rocket flies to where the boat was when it left: get off that spot.
    static std::vector<RocketBossSubmarine*> rockets;
    rockets.clear();
    engine::World::Get().FindObjectsOfType(rockets);
    for (RocketBossSubmarine* r : rockets)
        if (std::fabs(r->destination.x - me.x) < 6) {
            // Back, away from the submarine, unless the arena's wall is there.
            const CameraFollow* cam = CameraFollow::Find();
            c.h = cam && me.x - cam->marginLeft < 3 ? 1.f : -1.f;
        }
    c.jump = target && std::fabs(tp.x - me.x) < 1.6f && !boat->isJumping;
    return true;
}
