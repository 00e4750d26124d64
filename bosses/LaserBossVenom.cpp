/*
 * Casts one line per frame along the transform's right axis and derives the rest from that result:
 * the beam's end, the marker, the jittered noise line, the ground notice and the damage. The setup
 * runs once, from Start or from the first LateUpdate that has a beam renderer, whichever comes
 * first. Without a beam renderer nothing is cast, so no damage is dealt either.
 */
#include "bosses/LaserBossVenom.h"

#include "battle/GameController.h"
#include "bosses/BossVenom.h"
#include "core/EventDispatcher.h"
#include "core/StaticValue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"

REGISTER_COMPONENT(LaserBossVenom)

void LaserBossVenom::Start() { EnsureStarted(); }

// Sizes the lines before LateUpdate writes to them by index: 10 segments need 11 points, 0 to 10.
// As this happens once, noiseCount has to keep its value afterwards.
void LaserBossVenom::EnsureStarted() {
    if (started_) return;
    started_ = true;
    if (engine::LineRenderer* noise = laserNoise.get()) {
        noise->SetPositionCount(std::max(1, noiseCount) + 1);
        noise->SetWidth(noiseWidth, noiseWidth);
    }
    if (engine::LineRenderer* beam = laserRender.get()) beam->SetPositionCount(2);
    if (engine::Transform* root = transform()->root()) boss = root->gameObject()->GetComponent<BossVenom>();
}

// Re-arms the ground notice, so each new activation of the beam can post it once.
void LaserBossVenom::OnDisable() { flagFirstHitGround = false; }

bool LaserBossVenom::HitsGround() const {
    return hit.collider && hit.collider->gameObject()->layer() == StaticValue::LAYER_GROUND();
}

void LaserBossVenom::LateUpdate() {
    engine::LineRenderer* beam = laserRender.get();
    if (!beam) return;
    EnsureStarted();
    const engine::Vector3 p = transform()->position();
    const engine::Vector2 s{p.x, p.y};
    const engine::Vector2 right = transform()->right();
    const engine::Vector2 up = transform()->up();
    hit = engine::Physics2D::Linecast(s, s + right * laserRange, collisionMask);
    const int segments = std::max(1, noiseCount);
    engine::Vector2 end;
    float segment = 0;
    if (hit) {
        end = hit.point;
        segment = hit.distance / static_cast<float>(segments);
        if (!flagFirstHitGround && HitsGround()) {
            flagFirstHitGround = true;
            EventDispatcher::Instance()->PostEvent(EventID::LaserPoisonHitGround, this, hit.point);
        }
    } else {
        end = s + right * laserRange;
        segment = laserRange / static_cast<float>(segments);
    }
    beam->SetPosition(0, p);
    beam->SetPosition(1, {end.x, end.y, p.z});
    if (engine::Transform* marker = hitEffect.get()) marker->SetPosition({end.x, end.y, p.z});
    // The noise line is as long as it was built: noiseCount segments.
    if (engine::LineRenderer* noise = laserNoise.get()) {
        noise->SetPosition(0, p);
        noise->SetPosition(segments, {end.x, end.y, p.z});
        for (int i = 1; i < segments; ++i) {
            const float jitter = engine::Random::Range(-noiseRandomOffset, noiseRandomOffset);
            // With a hit at distance 5 and 10 segments, point 3 lies 1.5 along the beam, shifted
            // sideways by the jitter.
            const engine::Vector2 q = s + right * (static_cast<float>(i) * segment) + up * jitter;
            noise->SetPosition(i, {q.x, q.y, p.z});
        }
    }
    // The timer runs whatever the beam meets and restarts before the target is checked, so a tick
    // that falls on the ground is spent.
    timerApplyDamage += engine::Time::deltaTime;
    if (timerApplyDamage < kDamageTick) return;
    timerApplyDamage = 0;
    if (!hit.collider) return;
    // The tag is read on the root because the collider may sit on a child object.
    engine::GameObject* root = hit.collider->transform()->root()->gameObject();
    if (!root->CompareTag(StaticValue::TAG_PLAYER) || !GameController::Exists()) return;
    BossVenom* owner = boss.get();
    BaseUnit* player = GameController::Instance()->Player();
    if (!player || !owner) return;
    player->TakeDamage(AttackData(owner, owner->LaserDamage(), 0, false, WeaponType::NormalGun, -1));
    ++damageTicks_;
}
