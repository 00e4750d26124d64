#pragma once
// The plane that brings the hero into a stage that starts from the air: it
// flies to its destination in 4 s, posts TransportJetDone, and 1 s later
// climbs away in 4 s and is destroyed.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"

class TransportJet : public engine::Component {
public:
    static constexpr float kFlightTime = 4;
    static constexpr float kWaitBeforeEscape = 1;
    static constexpr float kEscapeRise = 5;

    engine::Ref<engine::Transform> playerStandPoint;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    std::string move = "move";
    std::string boneStand = "stand";
    engine::Ref<engine::AudioSource> audioMove;
    engine::AudioClipPtr soundMove;

    static void DeclareFields(engine::Fields<TransportJet>& f) {
        f.Add("playerStandPoint", &TransportJet::playerStandPoint)
            .Add("skeletonAnimation", &TransportJet::skeletonAnimation)
            .Add("move", &TransportJet::move)
            .Add("boneStand", &TransportJet::boneStand)
            .Add("audioMove", &TransportJet::audioMove);
    }
    const char* TypeName() const override { return "TransportJet"; }

    void Awake() override;
    void Active(engine::Vector2 destination);
    void Escape();
    void EnableAudioMove(bool isEnable);
    bool HasArrived() const { return arrived_; }

private:
    bool arrived_ = false;
};
