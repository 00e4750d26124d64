#pragma once
// The spike trap of the ape boss's arena: on each rain it drops the given
// number of spikes at random places along its top line, one every spike
// delay, and counts them back; when the last is put away the rain is over
// (BossMonkeySpikeTrapEnd). A rain of no spikes is over at once.
#include "bosses/DropSpikeData.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Coroutine.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/Transform.h"

class BossMonkeySpikeTrap : public engine::Component {
public:
    engine::Ref<engine::Transform> mostLeftPoint, mostRightPoint;
    engine::TemplateRef spikePrefab;

    BossMonkey* boss = nullptr;
    int totalSpikes = 0;
    int activeSpikes = 0;
    int droppedSpikes = 0;
    float spikeDamage = 0, spikeDropSpeed = 0, spikeDelay = 0;

    static void DeclareFields(engine::Fields<BossMonkeySpikeTrap>& f) {
        f.Add("mostLeftPoint", &BossMonkeySpikeTrap::mostLeftPoint)
            .Add("mostRightPoint", &BossMonkeySpikeTrap::mostRightPoint)
            .Add("spikePrefab", &BossMonkeySpikeTrap::spikePrefab);
    }
    const char* TypeName() const override { return "BossMonkeySpikeTrap"; }

    void Start() override;
    void ActiveSpikeTrap(const DropSpikeData& data);
    void SpawnSpike();
    void OnSpikeDeactive();
    bool IsRaining() const { return raining_; }

private:
    engine::Coroutine DropSpikes();
    engine::CoroutineId routine_{};
    bool hasRoutine_ = false;
    bool raining_ = false;
};
