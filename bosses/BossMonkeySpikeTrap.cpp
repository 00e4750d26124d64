/*
 * Runs one spike rain at a time. The start event carries its settings into ActiveSpikeTrap, the
 * DropSpikes coroutine spawns the spikes at intervals, and each spike put away reports by event to
 * OnSpikeDeactive, which ends the rain at the last one.
 */
#include "bosses/BossMonkeySpikeTrap.h"

#include "battle/AttackData.h"
#include "battle/PoolingController.h"
#include "bosses/BossMonkey.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "weapons/Spike.h"

REGISTER_COMPONENT(BossMonkeySpikeTrap)

void BossMonkeySpikeTrap::Start() {
    EventDispatcher* bus = EventDispatcher::Instance();
    bus->RegisterListener<DropSpikeData>(
        EventID::BossMonkeySpikeTrapStart, [this](EventDispatcher::Sender, DropSpikeData& d) { ActiveSpikeTrap(d); },
        this);
    bus->RegisterListener(
        EventID::BossMonkeySpikeDeactive, [this](EventDispatcher::Sender) { OnSpikeDeactive(); }, this);
}

void BossMonkeySpikeTrap::ActiveSpikeTrap(const DropSpikeData& data) {
    boss = data.boss;
    totalSpikes = data.numberSpikes;
    spikeDamage = data.spikeDamage;
    spikeDropSpeed = data.spikeDropSpeed;
    spikeDelay = data.spikeDelay;
    if (hasRoutine_) StopCoroutine(routine_);
    hasRoutine_ = true;
    routine_ = StartCoroutine(DropSpikes());
}

engine::Coroutine BossMonkeySpikeTrap::DropSpikes() {
    // Starts at the full number, not at zero, so spikes still to come count as out. With 3 spikes,
    // the first landing before the second drops leaves 2, and the rain goes on.
    activeSpikes = totalSpikes;
    droppedSpikes = 0;
    raining_ = true;
    if (totalSpikes <= 0) {
        // Nothing will come back: the rain is over now.
        raining_ = false;
        hasRoutine_ = false;
        EventDispatcher::Instance()->PostEvent(EventID::BossMonkeySpikeTrapEnd, this);
        co_return;
    }
    while (droppedSpikes < totalSpikes) {
        ++droppedSpikes;
        SpawnSpike();
        // This wait also follows the last spike, so the routine stays marked as running for one
        // more delay.
        co_await engine::WaitForSeconds{spikeDelay};
    }
    hasRoutine_ = false;
}

void BossMonkeySpikeTrap::SpawnSpike() {
    Spike* spike = PoolingController::Exists() ? PoolingController::Instance()->poolSpike.New() : nullptr;
    if (!spike) {
        engine::GameObject* go = spikePrefab.Instantiate();
        spike = go ? go->GetComponent<Spike>() : nullptr;
        if (!spike) {
            DebugCustom::LogError("[BossMonkeySpikeTrap] Spike template has no spike: " + spikePrefab.path);
            if (go) engine::GameObject::Destroy(go);
            // A spike that never falls still counts back.
            OnSpikeDeactive();
            return;
        }
    }
    engine::Transform* left = mostLeftPoint.get();
    engine::Transform* right = mostRightPoint.get();
    const engine::Vector3 l = left ? left->position() : transform()->position();
    // Without a right point all spikes fall at the left x; with neither point they fall from the
    // trap itself.
    const engine::Vector3 r = right ? right->position() : l;
    const AttackData data(boss, spikeDamage, 0, false, WeaponType::NormalGun, -1);
    spike->Activate(data, {engine::Random::Range(l.x, r.x), l.y}, spikeDropSpeed);
}

void BossMonkeySpikeTrap::OnSpikeDeactive() {
    // Reports outside a rain are ignored, so the count stays put and the end event is not posted
    // again.
    if (!raining_) return;
    --activeSpikes;
    if (activeSpikes <= 0) {
        raining_ = false;
        EventDispatcher::Instance()->PostEvent(EventID::BossMonkeySpikeTrapEnd, this);
    }
}
