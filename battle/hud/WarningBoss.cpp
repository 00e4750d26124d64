/*
 * Runs the banner from one tween: starting it shows the object and plays the alarm, each tick sets
 * the opacity of its graphics, and completion hides it and posts the event.
 */
#include "battle/hud/WarningBoss.h"

#include <cmath>
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/core/Math.h"
#include "engine/anim/Tween.h"

REGISTER_COMPONENT(WarningBoss)

void WarningBoss::Active() {
    gameObject()->SetActive(true);
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfx(StaticValue::SOUND_SFX_WARNING);
    // Drops a pulse still running from an earlier call, so two tweens never drive the same
    // graphics.
    engine::Tween::Kill(this);
    std::vector<engine::Graphic*> found;
    gameObject()->GetComponentsInChildren<engine::Graphic>(found);
    graphics_.assign(found.begin(), found.end());
    engine::Ref<WarningBoss> self(this);
    engine::Tween::Float(this, 0, 1, kSeconds,
                         [self](float t) {
                             if (!self) return;
                             // Pulses between half and full opacity.
                             float a = 0.5f + 0.5f * std::fabs(std::cos(t * kPulses * 3.14159265f));
                             // With 3 pulses, t = 0 gives 1, t = 1/6 gives 0.5, and t = 1 ends at
                             // full opacity.
                             for (auto& g : self->graphics_)
                                 if (g) g->SetAlpha(a);
                         })
        .OnComplete([self] {
            if (self) self->Deactive();
        });
}

void WarningBoss::Deactive() {
    gameObject()->SetActive(false);
    EventDispatcher::Instance()->PostEvent(EventID::WarningBossDone, nullptr);
}
