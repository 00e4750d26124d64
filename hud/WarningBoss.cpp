/*
 * Runs one boss warning from Active to Deactive. The clip drives opacity through the channel bound
 * in Awake, and both the clip's end and a failed start finish in Deactive, so listeners get their
 * event either way.
 */
#include "hud/WarningBoss.h"

#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "engine/core/GameObject.h"

REGISTER_COMPONENT(WarningBoss)

void WarningBoss::Awake() {
    std::vector<engine::Graphic*> found;
    gameObject()->GetComponentsInChildren<engine::Graphic>(found, true);
    graphics_.assign(found.begin(), found.end());
    // The starting alphas are kept because SetAlpha multiplies them: a graphic that starts at 0.5
    // shows 0.25 when the channel is at 0.5, and gets its own 0.5 back at 1.
    for (engine::Graphic* g : found) baseAlphas_.push_back(g->color.a);
    clip_ = GetComponent<engine::ClipAnimation>();
    if (!clip_) return;
    clip_->BindChannel(
        "alpha", [this](float a) { SetAlpha(a); }, [this] { return alpha_; });
    clip_->onClipEnd.Add(
        [this](const std::string& name) {
            if (name == kClip) Deactive();
        },
        this);
}

void WarningBoss::SetAlpha(float a) {
    alpha_ = a;
    for (size_t i = 0; i < graphics_.size(); ++i)
        if (graphics_[i]) graphics_[i]->SetAlpha(baseAlphas_[i] * a);
}

void WarningBoss::Active() {
    gameObject()->SetActive(true);
    // Set before Play, since the fallback below calls Deactive, which returns without posting
    // while this is false.
    active_ = true;
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfx(StaticValue::SOUND_SFX_WARNING);
    if (!clip_ || !clip_->Play(kClip)) {
        DebugCustom::LogError("WarningBoss: no clip \"Warning\" to play, the warning ends at once.");
        Deactive();
    }
}

void WarningBoss::Deactive() {
    // One notice per warning: a clip end after an early Deactive changes nothing.
    if (!active_) return;
    active_ = false;
    if (clip_) clip_->Stop();
    gameObject()->SetActive(false);
    EventDispatcher::Instance()->PostEvent(EventID::WarningBossDone, nullptr);
}
