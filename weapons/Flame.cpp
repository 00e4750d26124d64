/*
 * Burns the enemies inside the trigger area while switched on. The trigger callbacks keep the list
 * of units, Update counts time and calls DealDamage at each full tick, and DealDamage fetches the
 * record from the gun's shooter. Without a gun or shooter a tick does no harm and spends nothing.
 */
#include "weapons/Flame.h"

#include <algorithm>

#include "battle/BaseBullet.h"
#include "battle/Shooter.h"
#include "engine/core/Time.h"
#include "weapons/GunFlame.h"

REGISTER_COMPONENT(Flame)

void Flame::Awake() {
    if (!aud) aud = GetComponent<engine::AudioSource>();
    if (aud) {
        if (soundFire) aud->SetClip(soundFire);
        aud->SetLoop(true);
    }
    victims.reserve(16);
    ReadTick();
}

// A positive tick from the stats wins, then a positive field value, then 0.3, so the tick is above
// 0 once this has run.
void Flame::ReadTick() {
    const auto* s = gun ? gun->StatsAs<SO_GunFlameStats>() : nullptr;
    if (s && s->TimeApplyDamage() > 0) timeApplyDamage = s->TimeApplyDamage();
    if (timeApplyDamage <= 0) timeApplyDamage = kFallbackTick;
}

void Flame::Active() {
    // Read again here because the gun may not have been linked yet at Awake.
    ReadTick();
    gameObject()->SetActive(true);
    isActive = true;
    if (aud) aud->Play();
    timerDealDamage = 0;
}

void Flame::Deactive() {
    // Emptied so that units from this burn are not still listed when the next one starts.
    victims.clear();
    isActive = false;
    if (aud) aud->Stop();
    gameObject()->SetActive(false);
}

void Flame::Update() {
    if (!isActive) return;
    timerDealDamage += engine::Time::deltaTime;
    if (timerDealDamage < timeApplyDamage) return;
    timerDealDamage = 0;
    DealDamage();
}

void Flame::DealDamage() {
    if (victims.empty()) return;
    Shooter* shooter = gun ? gun->shooter : nullptr;
    if (!shooter) return;
    // One record per tick, shared by everyone inside.
    const AttackData tick = shooter->GetCurentAttackData();
    // A unit that died inside stays listed until it leaves; it takes
    // nothing more and costs nothing.
    bool struck = false;
    for (size_t i = 0; i < victims.size(); ++i) {
        BaseUnit* u = victims[i].get();
        if (!u || u->isDead) continue;
        u->TakeDamage(tick);
        struck = true;
    }
    // Three living enemies in one tick cost one round; a tick that finds only dead ones costs
    // none.
    if (struck && gun) gun->ConsumeAmmo(1);
}

void Flame::OnTriggerEnter2D(engine::Collider2D* other) {
    BaseUnit* unit = BaseBullet::FindEnemyUnit(other);
    if (!unit) return;
    for (auto& v : victims)
        if (v.get() == unit) return;
    victims.emplace_back(unit);
}

void Flame::OnTriggerExit2D(engine::Collider2D* other) {
    BaseUnit* unit = BaseBullet::FindEnemyUnit(other);
    if (!unit) return;
    victims.erase(std::remove_if(victims.begin(), victims.end(), [unit](auto& v) { return v.get() == unit; }),
                  victims.end());
}

// Turns the extra flame on; repeated calls change nothing.
void Flame::ActiveSubFlame1() {
    if (subFlame1 && !subFlame1->activeSelf()) subFlame1->SetActive(true);
}

void Flame::ActiveSubFlame2() {
    if (subFlame2 && !subFlame2->activeSelf()) subFlame2->SetActive(true);
}
