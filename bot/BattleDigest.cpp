/*
 * Feeds the clocks, the game's flags, the units and the campaign's coins into one running hash, in
 * that fixed order. Each step mixes into what came before, so reordering or adding a field changes
 * every later digest. Units get hashes of their own, and just their sum joins the chain.
 */
#include "bot/BattleDigest.h"

#include <bit>
#include <cstdio>
#include <vector>

#include "battle/GameController.h"
#include "campaign/CampaignModeController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

// FNV-1a, 64 bits.
struct Hash {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* data, size_t n) {
        auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    }
    void U64(uint64_t v) { Bytes(&v, sizeof v); }
    // Hashes the exact bits, with no tolerance: 0.0 and -0.0 compare equal but give different
    // digests.
    void F(float v) { U64(std::bit_cast<uint32_t>(v)); }
    void D(double v) { U64(std::bit_cast<uint64_t>(v)); }
};

}  // namespace

uint64_t BattleDigest::Compute() {
    Hash all;
    all.U64(static_cast<uint64_t>(engine::Time::frameCount));
    all.D(engine::Time::time);
    GameController* gc =
        GameController::Exists() ? GameController::Instance() : engine::World::Get().FindObjectOfType<GameController>();
    if (!gc) return all.h;
    all.U64(static_cast<uint64_t>(gc->PlayTime()));
    all.U64(gc->IsGameEnded() ? 1 : 0);
    all.U64(gc->IsStageFinished() ? 1 : 0);

    std::vector<engine::Ref<BaseUnit>> units;
    gc->CopyUnits(units);
    uint64_t unitSum = 0;
    for (auto& ref : units) {
        BaseUnit* u = ref.get();
        if (!u || !u->gameObject()->activeInHierarchy()) continue;
        // A fresh hash per unit, so its value doesn't depend on the units visited before it.
        Hash one;
        one.U64(static_cast<uint64_t>(u->id));
        one.U64(static_cast<uint64_t>(u->level));
        one.U64(u->isDead ? 1 : 0);
        one.U64(u == gc->Player() ? 1 : 0);
        one.F(u->stats.hp);
        const engine::Vector3 p = u->transform()->position();
        one.F(p.x);
        one.F(p.y);
        // Wraps modulo 2^64. With XOR two identical units would cancel to 0; the sum keeps them as
        // 2h.
        unitSum += one.h;
    }
    // Counts the whole copied list, including entries the loop skipped.
    all.U64(units.size());
    all.U64(unitSum);

    if (CampaignModeController* campaign = CampaignModeController::Current()) {
        all.U64(static_cast<uint64_t>(campaign->coinCollected));
        all.U64(static_cast<uint64_t>(campaign->coinBonusComboKill));
        all.U64(static_cast<uint64_t>(campaign->coinTotal));
    }
    return all.h;
}

std::string BattleDigest::ToString(uint64_t digest) {
    // Sixteen digits and the terminating null.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(digest));
    return buf;
}
