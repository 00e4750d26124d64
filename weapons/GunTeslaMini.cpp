/*
 * Fires one bolt per round and rolls for a stun on each.
 */
#include "weapons/GunTeslaMini.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "weapons/BulletTeslaMini.h"

REGISTER_COMPONENT(GunTeslaMini)

void GunTeslaMini::StockProjectiles() { StockBullets(&PoolingController::poolBulletTeslaMini); }

void GunTeslaMini::ReleaseBullet(const AttackData& attackData) {
    if (!Spend(1)) return;
    // Copied so that a stun added here belongs to this bolt only.
    AttackData shot = attackData;
    if (const auto* s = StatsAs<SO_GunTeslaMiniStats>()) {
        const float r = engine::Random::Value();
        // The chance is a percentage: 25 becomes 0.25, so a roll of 0.2 stuns and 0.3 does not.
        if (r <= std::clamp(s->StunChance() / 100.0f, 0.0f, 1.0f))
            shot.debuffs.Add(DebuffData{DebuffType::Stun, s->StunDuration(), 0});
    }
    FireStraight(&PoolingController::poolBulletTeslaMini, shot, false);
}
