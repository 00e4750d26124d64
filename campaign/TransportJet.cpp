/*
 * Flies a plane in and out as a chain of callbacks. Active starts the flight and the looping
 * sound; its end records the arrival, posts the event and schedules Escape, whose own flight ends
 * by silencing and destroying the object.
 */
#include "campaign/TransportJet.h"

#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"

REGISTER_COMPONENT(TransportJet)

void TransportJet::Awake() {
    if (!audioMove) audioMove = gameObject()->GetComponent<engine::AudioSource>();
    if (SoundManager* sound = SoundManager::Instance()) soundMove = sound->GetAudioClip("sfx_plane_move");
}

void TransportJet::Active(engine::Vector2 destination) {
    if (skeletonAnimation) skeletonAnimation->SetAnimation(0, move, true);
    EnableAudioMove(true);
    engine::Tween::Move(transform(), destination, kFlightTime).SetEase(engine::Ease::Linear).OnComplete([this] {
        // Set before the event is posted, so a listener that asks HasArrived already gets true.
        arrived_ = true;
        EventDispatcher::Instance()->PostEvent(EventID::TransportJetDone, this);
        Invoke("Escape", kWaitBeforeEscape, [this] { Escape(); });
    });
}

void TransportJet::Escape() {
    const engine::Vector3 p = transform()->position();
    engine::Tween::Move(transform(), {p.x, p.y + kEscapeRise}, kFlightTime).OnComplete([this] {
        EnableAudioMove(false);
        engine::GameObject::Destroy(gameObject());
    });
}

void TransportJet::EnableAudioMove(bool isEnable) {
    engine::AudioSource* source = audioMove.get();
    if (!source) return;
    if (isEnable) {
        // A clip already on the source is kept with its own loop setting. Switching off clears the
        // clip, so a later start takes soundMove.
        if (!source->clip()) {
            source->SetClip(soundMove);
            source->SetLoop(true);
        }
        source->Play();
    } else {
        source->SetClip(nullptr);
        source->Stop();
    }
}
