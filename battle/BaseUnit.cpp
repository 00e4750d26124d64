/*
 * Gives units their shared life cycle, frame gating, sounds and damage numbers. Active stores the
 * id and level, then Renew resets the state and rebuilds the stats before the object is shown. The
 * engine's frame hooks pass through behaviourActive_ to the Unit* forms. Damage texts start at
 * showDamagePoint, take their height from damageTexts_ and are handed to EffectController under
 * PoolingController's text group.
 */
#include "battle/BaseUnit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/EffectController.h"
#include "battle/GameController.h"
#include "battle/PoolingController.h"
#include "core/DebugCustom.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

engine::Transform* BaseUnit::BodyCenterPoint() const {
    if (engine::Transform* t = bodyCenterPoint.get()) return t;
    return transform();
}

void BaseUnit::SetBehaviourActive(bool active) {
    // The hook fires on a real change only: a new unit starts with the switch on, so its first
    // Active doesn't call it.
    if (behaviourActive_ == active) return;
    behaviourActive_ = active;
    OnBehaviourActiveChanged(active);
}

void BaseUnit::FixedUpdate() {
    if (behaviourActive_) UnitFixedUpdate();
}

void BaseUnit::Update() {
    if (behaviourActive_) UnitUpdate();
}

void BaseUnit::LateUpdate() {
    if (behaviourActive_) UnitLateUpdate();
}

float BaseUnit::HpPercent() const {
    // Guards the division: a unit whose stats aren't set up yet reads as 0. The clamp keeps
    // overkill or excess hp within the bar, so 150 of 100 gives 1.
    if (stats.maxHp <= 0) return 0;
    return std::clamp(stats.hp / stats.maxHp, 0.0f, 1.0f);
}

void BaseUnit::Awake() {
    rigid = GetComponent<engine::Rigidbody2D>();
    audioSource = GetComponent<engine::AudioSource>();
    // The bar's full width is taken once here, before anything has scaled the bar.
    if (engine::SpriteRenderer* bar = healthBar.get()) healthBarSizeX = bar->transform()->localScale().x;
}

void BaseUnit::StopMoving() {
    engine::Rigidbody2D* body = rigid.get();
    if (!body) return;
    // Only the horizontal speed is cleared, so a unit stopped in the air keeps falling or rising.
    body->SetVelocity({0, body->velocity().y});
    body->SetAngularVelocity(0);
}

void BaseUnit::Die() {
    // Marks the unit and plays the sound; the object stays active until something else puts it
    // away.
    isDead = true;
    PlaySoundDie();
}

void BaseUnit::PlaySound(const engine::AudioClipPtr& clip) {
    engine::AudioSource* source = audioSource.get();
    if (!source) {
        DebugCustom::LogError("Audio source NULL");
        return;
    }
    if (!clip) {
        DebugCustom::LogError("Clip NULL");
        return;
    }
    source->PlayOneShot(clip);
}

void BaseUnit::PlaySoundDie() {
    if (soundDie.empty()) return;
    // Both ends can be drawn, hence size - 1; the empty list has returned above, so the range is
    // never 0 to -1.
    const int pick = engine::Random::Range(0, static_cast<int>(soundDie.size()) - 1);
    const engine::AudioClipPtr& clip = soundDie[static_cast<size_t>(pick)];
    if (!clip) return;
    // A unit without its own source still gets its death sound, through the shared sound manager.
    if (engine::AudioSource* source = audioSource.get())
        source->PlayOneShot(clip);
    else
        SoundManager::Instance()->PlaySfx(clip);
}

namespace {
// A kill blow can carry any damage: the shown number stops at what an int holds.
int ShownNumber(float value) {
    // Just under the int limit of 2147483647, since converting a larger float to int is undefined.
    constexpr float kMost = 2.0e9f;
    return engine::Mathf::RoundToInt(std::clamp(value, -kMost, kMost));
}
}  // namespace

int BaseUnit::DamageNumberOf(const AttackData& attackData) {
    // Each call draws anew, so equal hits show different numbers: damage 12 gives 120 times the
    // factor, from 102 to 138.
    const float factor = engine::Random::Range(0.85f, 1.15f);
    return ShownNumber(attackData.damage * 10.0f * factor);
}

int BaseUnit::PlainDamageNumberOf(float damage) { return ShownNumber(damage * 10.0f); }

void BaseUnit::ShowTextDamageTaken(const AttackData& attackData) {
    engine::Transform* point = showDamagePoint.get();
    // Leaving here draws nothing from the random sequence, unlike a unit that has the point.
    if (!point) return;
    engine::Vector3 at = point->position();
    at.x += engine::Random::Range(-0.5f, 0.5f);
    // Still drawn so the battle's random sequence stays the same; the height
    // comes from the stack, which keeps quick hits' numbers apart.
    static_cast<void>(engine::Random::Range(0.0f, 0.5f));
    // The damage text template's sizes: crits and grenades in big letters.
    const bool big = attackData.isCritical || attackData.weapon == WeaponType::Grenade;
    // The stack gets the current game time and the text's height, 0.7 for big letters and 0.3 for
    // others, and returns the offset above the point.
    at.y += damageTexts_.Place(engine::Time::time, big ? 0.7f : 0.3f);
    SpawnDamageText(at, attackData);
}

void BaseUnit::ShowTextDamageTaken(float damage) {
    engine::Transform* point = showDamagePoint.get();
    if (!point) return;
    engine::Vector3 at = point->position();
    at.x += engine::Random::Range(-0.25f, 0.25f);
    static_cast<void>(engine::Random::Range(0.0f, 0.5f));  // as above
    at.y += damageTexts_.Place(engine::Time::time, 0.3f);
    SpawnPlainDamageText(at, PlainDamageNumberOf(damage));
}

void BaseUnit::SpawnDamageText(engine::Vector3 position, const AttackData& attackData) {
    EffectController::Instance()->SpawnTextDamageTMP({position.x, position.y}, attackData,
                                                     PoolingController::Instance()->groupText.get());
}

void BaseUnit::SpawnPlainDamageText(engine::Vector3 position, int number) {
    EffectController::Instance()->SpawnTextTMP({position.x, position.y}, engine::Color(1, 0, 0, 1),
                                               std::to_string(number), 3,
                                               PoolingController::Instance()->groupText.get());
}

void BaseUnit::Renew() {
    // isImmortal and isOnVehicle are not reset here, so they carry over from the unit's previous
    // use.
    isDead = false;
    isStun = false;
    isKnockBack = false;
    // Must come before Init: a kind that overrides it can put baseStats in place, and stats are
    // then built from them.
    LoadScriptableObject();
    stats.Init(baseStats);
}

void BaseUnit::AddForce(engine::Vector3 dir, float force, engine::ForceMode2D mode) {
    if (engine::Rigidbody2D* body = rigid.get()) body->AddForce({dir.x * force, dir.y * force}, mode);
}

void BaseUnit::Active(int unitId, int level_, engine::Vector2 position) {
    // Set before Renew, so that a kind's LoadScriptableObject can already read the id and level.
    id = unitId;
    level = level_;
    transform()->SetPosition({position.x, position.y, 0});
    Renew();
    SetBehaviourActive(true);
    SetEnabled(true);
    gameObject()->SetActive(true);
}

void BaseUnit::Deactive() {
    // Ends the routines and delayed calls of this use, so none fires into the next one; the base
    // leaves the object itself active.
    StopAllCoroutines();
    CancelInvoke();
}

void BaseUnit::ActiveHealthBar(bool isActive) {
    engine::SpriteRenderer* bar = healthBar.get();
    if (!bar) return;
    // The parent is switched when there is one, so whatever else hangs under it shows and hides
    // with the bar.
    if (engine::Transform* parent = bar->transform()->parent())
        parent->gameObject()->SetActive(isActive);
    else
        bar->gameObject()->SetActive(isActive);
}

AttackData BaseUnit::GetCurentAttackData() {
    return AttackData(this, stats.damage, 0, false, WeaponType::NormalGun, -1);
}

bool BaseUnit::IsOutOfScreen(float left, float right, float bottom, float top) const {
    const engine::Vector3 p = transform()->position();
    // Half a unit of slack on each side: with right at 10, x = 10.4 is still in view and 10.6 is
    // out.
    constexpr float kMargin = 0.5f;
    return p.x < left - kMargin || p.x > right + kMargin || p.y < bottom - kMargin || p.y > top + kMargin;
}

bool BaseUnit::IsOutOfScreen() const {
    float left = 0, right = 0, bottom = 0, top = 0;
    GameController* controller = GameController::Exists() ? GameController::Instance() : nullptr;
    // Without a controller or view edges the unit counts as on screen.
    if (!controller || !controller->GetViewEdges(left, right, bottom, top)) return false;
    return IsOutOfScreen(left, right, bottom, top);
}

// Both arguments are taken by value, so the coroutine keeps its own callback while it waits.
engine::Coroutine BaseUnit::DelayAction(std::function<void()> callback, engine::WaitForSeconds wait) {
    co_await wait;
    if (callback) callback();
}
