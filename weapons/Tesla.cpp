/*
 * Casts the main bolt, chains smaller bolts from its victim and deals damage on a timer. Trigger
 * sets the range from the camera, finds the victim and hands each sub-bolt a target from
 * GetNearestEnemies; LateUpdate runs ApplyDamage on whatever targets the last Trigger left. The
 * victim reference links the two halves: while it is empty no time is counted, nobody is hurt and
 * no ammunition is spent. The search lists are members, so their storage is reused.
 */
#include "weapons/Tesla.h"

#include <algorithm>
#include <cmath>

#include "battle/CameraFollow.h"
#include "battle/GameController.h"
#include "battle/Shooter.h"
#include "core/StaticValue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "weapons/GunTesla.h"
#include "weapons/RegisteredUnits.h"
#include "weapons/TeslaSub.h"

REGISTER_COMPONENT(Tesla)

namespace {
engine::Vector3 CenterOf(BaseUnit* u) {
    engine::Transform* c = u->BodyCenterPoint();
    return c ? c->position() : u->transform()->position();
}
float Dist2D(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

void Tesla::Awake() {
    BaseLightning::Awake();
    audio = GetComponent<engine::AudioSource>();
    if (audio) {
        if (soundActive) audio->SetClip(soundActive);
        audio->SetLoop(true);
    }
    // Room for 64 entries up front, so these lists need not grow during play until a search passes
    // that size.
    nearest_.reserve(64);
    nearestDistance_.reserve(64);
    units_.reserve(64);
}

void Tesla::Start() {
    BaseLightning::Start();
    CreateSubs();
}

void Tesla::CreateSubs() {
    // Both Start and Trigger call this, so whichever comes first builds the bolts; once bolts
    // exist, later calls return here.
    if (!subs.empty() || !teslaSubPrefab) return;
    for (int i = 0; i < kMaxChain; ++i) {
        engine::GameObject* go = teslaSubPrefab.Instantiate(transform()->position(), transform());
        TeslaSub* sub = go ? go->GetComponent<TeslaSub>() : nullptr;
        if (!sub) continue;
        go->SetActive(false);
        subs.emplace_back(sub);
    }
}

void Tesla::OnDisable() {
    BaseLightning::OnDisable();
    // Without this, a beam switched on again could hurt its old victim before the next Trigger.
    victim = nullptr;
}

void Tesla::Active(bool isActive) {
    timerApplyDamage = 0;
    gameObject()->SetActive(isActive);
    if (!audio) return;
    if (isActive)
        audio->Play();
    else
        audio->Stop();
}

int Tesla::ChainCount() const {
    const auto* s = gun ? gun->StatsAs<SO_GunTeslaStats>() : nullptr;
    // A stat of 5 gives 3 and a negative one gives 0; with no stats the full 3 apply.
    return std::clamp(s ? s->NumberEnemyChain() : kMaxChain, 0, kMaxChain);
}

float Tesla::TickInterval() const {
    const auto* s = gun ? gun->StatsAs<SO_GunTeslaStats>() : nullptr;
    // A zero or negative interval would strike on every frame, so it falls back as well.
    return s && s->TimeApplyDamage() > 0 ? s->TimeApplyDamage() : kFallbackTick;
}

void Tesla::Trigger() {
    CreateSubs();
    Shooter* shooter = gun ? gun->shooter : nullptr;
    CameraFollow* cam = CameraFollow::Find();
    const engine::Vector3 p = transform()->position();
    // The range is the distance along one axis to the edge on the aimed side: with the top edge at
    // y 6 and the beam at y 2, aiming up gives 4. If any marker is missing the previous range
    // stays.
    if (cam && cam->left && cam->right && cam->top && cam->bottom) {
        if (shooter && shooter->IsUsingVerticalUp())
            range = std::abs(cam->top->position().y - p.y);
        else if (shooter && shooter->IsUsingVerticalDown() && !shooter->IsGrounded())
            range = std::abs(cam->bottom->position().y - p.y);
        else if (!shooter || shooter->IsShooterFacingRight())
            range = std::abs(cam->right->position().x - p.x);
        else
            range = std::abs(cam->left->position().x - p.x);
    }
    const engine::Vector2 r = transform()->right();
    const engine::Vector2 far{p.x + r.x * range, p.y + r.y * range};
    hit = engine::Physics2D::Linecast({p.x, p.y}, far, stopLayerMask);
    engine::Vector2 end = far;
    victim = nullptr;
    if (hit) {
        end = hit.point;
        engine::GameObject* own = hit.collider->gameObject();
        engine::GameObject* root = hit.collider->transform()->root()->gameObject();
        GameController* gc = GameController::Exists() ? GameController::Instance() : nullptr;
        // The collider's own object is tested before its root, so a separately tagged body part
        // becomes the victim rather than the whole enemy.
        if (gc && own->CompareTag(StaticValue::TAG_ENEMY_BODY_PART))
            victim = gc->GetUnit(own);
        else if (gc && root->CompareTag(StaticValue::TAG_ENEMY))
            victim = gc->GetUnit(root);
    }
    if (victim) {
        // The chain is rebuilt at every regeneration, so a bolt never stays on
        // an enemy that is now behind the hero or off screen.
        const auto& found = GetNearestEnemies();
        const engine::Vector3 from = CenterOf(victim.get());
        for (size_t k = 0; k < subs.size(); ++k) {
            if (!subs[k]) continue;
            // Bolts beyond the number of enemies found are put away, so none keeps an earlier
            // target.
            if (k < found.size())
                subs[k]->Active(from, found[k]);
            else
                subs[k]->Deactive();
        }
    } else {
        DeactiveSubTesla();
    }
    if (startPoint) startPoint->SetPosition(p);
    if (endPoint) endPoint->SetPosition({end.x, end.y, 0});
    if (hitEffect) hitEffect->SetPosition({end.x, end.y, 0});
    DrawBolt();
}

const std::vector<BaseUnit*>& Tesla::GetNearestEnemies() {
    nearest_.clear();
    nearestDistance_.clear();
    BaseUnit* main = victim.get();
    GameController* gc = GameController::Exists() ? GameController::Instance() : nullptr;
    if (!main || !gc) return nearest_;
    Shooter* shooter = gun ? gun->shooter : nullptr;
    const bool facingRight = !shooter || shooter->IsShooterFacingRight();
    const float ownX = transform()->position().x;
    float left = 0, right = 0, bottom = 0, top = 0;
    const bool hasView = gc->GetViewEdges(left, right, bottom, top);
    const engine::Vector3 from = CenterOf(main);
    RegisteredUnits::Collect(units_);
    for (BaseUnit* u : units_) {
        if (u == main || u->isDead) continue;
        if (!u->CompareTag(StaticValue::TAG_ENEMY) && !u->CompareTag(StaticValue::TAG_ENEMY_BODY_PART)) continue;
        const engine::Vector3 at = u->transform()->position();
        // An enemy exactly at the beam's x is dropped when facing right and kept when facing left,
        // so it counts for just one side.
        if (facingRight ? !(at.x > ownX) : !(at.x <= ownX)) continue;
        if (hasView && (at.x < left - kOnScreenMargin || at.x > right + kOnScreenMargin ||
                        at.y < bottom - kOnScreenMargin || at.y > top + kOnScreenMargin))
            continue;
        // Insertion keeps equal distances in the registry's order.
        const float d = Dist2D(from, CenterOf(u));
        // With distances 2 and 5 stored, a new 2 goes to index 1, giving 2, 2, 5. Both lists take
        // the same index, which keeps each distance beside its enemy.
        size_t i = nearestDistance_.size();
        while (i > 0 && nearestDistance_[i - 1] > d) --i;
        nearest_.insert(nearest_.begin() + static_cast<std::ptrdiff_t>(i), u);
        nearestDistance_.insert(nearestDistance_.begin() + static_cast<std::ptrdiff_t>(i), d);
    }
    const size_t keep = static_cast<size_t>(ChainCount());
    if (nearest_.size() > keep) nearest_.resize(keep);
    return nearest_;
}

void Tesla::DeactiveSubTesla() {
    for (auto& s : subs)
        if (s) s->Deactive();
}

void Tesla::ApplyDamage() {
    BaseUnit* main = victim.get();
    if (!main) return;
    timerApplyDamage += engine::Time::deltaTime;
    if (timerApplyDamage < TickInterval()) return;
    // The excess is dropped: with a 0.15 tick and 0.06 s frames, hits come at 0.18, on every third
    // frame.
    timerApplyDamage = 0;
    Shooter* shooter = gun ? gun->shooter : nullptr;
    if (!shooter) return;
    const AttackData record = shooter->GetGunAttackData();
    // A dead or immortal victim takes nothing and costs nothing.
    bool struck = false;
    if (!main->isDead && !main->isImmortal) {
        main->TakeDamage(record);
        struck = true;
    }
    // The sub-bolts strike even when the main victim was spared, and the whole tick costs one unit
    // however many were hit.
    for (auto& s : subs)
        if (s && s->ApplyDamage(record)) struck = true;
    if (struck && gun) gun->ConsumeAmmo(1);
}
