/*
 * Drives the boss part of the HUD: the health bar, portrait, warning and information panel. Init
 * must run before the event and the start button have any effect; the event opens the panel, and
 * the button closes it and posts ShowInfoBossDone.
 */
#include "hud/HudBoss.h"

#include <cstdlib>
#include <string>

#include "core/EventDispatcher.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT(HudBoss)

namespace {

// Finds the object to show or hide for the whole bar: the fill image's parent, or the image's own
// object if it has no parent. Null in gives null out, which HideUI relies on.
engine::GameObject* BarOf(engine::Image* hp) {
    if (!hp) return nullptr;
    engine::Transform* parent = hp->transform()->parent();
    return parent ? parent->gameObject() : hp->gameObject();
}

}  // namespace

void HudBoss::Init() {
    // fillAmount, set by UpdateHP, matters only for an image of the Filled type.
    if (hpBoss) hpBoss->type = engine::Image::Type::Filled;
    if (btnStartFight) btnStartFight->onClick.AddListener([this] { StartFightingBoss(); });
    EventDispatcher::Instance()->RegisterListener(
        EventID::ShowInfoBossMegatron,
        [this](EventDispatcher::Sender) {
            if (infoBossMegatron) infoBossMegatron->SetActive(true);
        },
        this);
}

// The value goes to the fill unchanged, and any update also shows a bar that HideUI had hidden.
void HudBoss::UpdateHP(float percent) {
    if (!hpBoss) return;
    hpBoss->fillAmount = percent;
    if (engine::GameObject* bar = BarOf(hpBoss.get())) bar->SetActive(true);
}

void HudBoss::SetIconBoss(int bossId) {
    if (!iconBoss) return;
    for (const engine::SpritePtr& s : icons) {
        if (!s) continue;
        const std::string& n = s->name;
        char* end = nullptr;
        long v = std::strtol(n.c_str(), &end, 10);
        // The whole name must be a number: for boss 12, "12" matches and "12a" does not. An empty
        // name would parse as 0, so it is refused explicitly. With no match the old portrait
        // stays.
        if (n.empty() || *end != '\0' || v != bossId) continue;
        iconBoss->sprite = s;
        iconBoss->SetNativeSize();
        return;
    }
}

void HudBoss::WarningBoss() {
    if (warning) warning->Active();
}

void HudBoss::StartFightingBoss() {
    if (infoBossMegatron) infoBossMegatron->SetActive(false);
    EventDispatcher::Instance()->PostEvent(EventID::ShowInfoBossDone, nullptr);
}

void HudBoss::HideUI() {
    if (engine::GameObject* bar = BarOf(hpBoss.get())) bar->SetActive(false);
}
