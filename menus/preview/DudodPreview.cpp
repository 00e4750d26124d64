/*
 * Runs a figure's attacks from timers in Update and from animation callbacks hooked up in Start.
 * Equipping a gun or melee weapon closes the isReadyAttack gate and arms a delayed ReadyAttack,
 * which shows the weapon and opens the gate again. A throw or swing raises its flag when it
 * begins, and the end of its clip on track 1 lowers it; shots play on track 0. Weapons are kept in
 * maps by id, and a null current weapon simply does nothing.
 */
#include "menus/preview/DudodPreview.h"

#include "engine/anim/BoneFollower.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"

REGISTER_COMPONENT(DudodPreview)

namespace {
constexpr const char* kReadyAttack = "ReadyAttack";

template <class T>
void Show(const engine::Ref<T>& c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
}  // namespace

void DudodPreview::Start() {
    if (!skeletonAnimation) skeletonAnimation = GetComponent<engine::SkeletonAnimation>();
    if (!skeletonRenderer) skeletonRenderer = GetComponent<engine::SkeletonRenderer>();
    // Without a skeleton no callbacks are hooked up; PlaySwing and PlayThrow then finish their
    // action themselves.
    if (!skeletonAnimation) return;
    skeletonAnimation->onStart.Add(
        [this](engine::TrackEntry* e) {
            // meleeAttack is empty until PlaySwing first picks a clip, so an empty name must not
            // count as a match.
            if (!meleeAttack.empty() && e->animationName() == meleeAttack && meleeWeapon)
                meleeWeapon->ActiveEffect(true);
        },
        this);
    skeletonAnimation->onComplete.Add(
        [this](engine::TrackEntry* e) {
            // A finished clip counts only while its flag is up, so a completion with no throw or
            // swing under way changes nothing.
            if (e->animationName() == throwGrenade && flagThrowGrenade)
                OnThrowComplete();
            else if (!meleeAttack.empty() && e->animationName() == meleeAttack && flagMeleeAttack)
                OnSwingComplete();
        },
        this);
    skeletonAnimation->onEvent.Add(
        [this](engine::TrackEntry*, const engine::SkeletonEvent& ev) {
            if (ev.name == eventThrowGrenade) ReleaseGrenade();
        },
        this);
}

void DudodPreview::Update() {
    if (isUsingMeleeWeapon) {
        if (meleeWeapon && isReadyAttack && !flagMeleeAttack && !flagThrowGrenade) {
            const float rate = meleeWeapon->AttackTimePerSecond();
            // At a rate of 2 the next swing needs more than 0.5 s since the last one began. The
            // start value of -1e9 lets the first swing through as soon as the weapon is ready.
            if (rate > 0 && engine::Time::time - lastTimeMeleeAttack > 1.0 / rate) {
                // Raised before PlaySwing, which may finish the swing at once and lower the flag;
                // raised afterwards, it would stay up and block later swings.
                flagMeleeAttack = true;
                lastTimeMeleeAttack = engine::Time::time;
                PlaySwing();
            }
        }
        // Melee mode leaves here, so the fire and throw clocks stand still in it.
        return;
    }
    // The fire clock runs only while ready, so a pause for a throw adds nothing to it. At a rate
    // of 4 a shot is due every 0.25 s.
    if (gun && isReadyAttack) {
        const float rate = gun->AttackTimePerSecond();
        timerFire += engine::Time::deltaTime;
        // Exact halves of a second must not slip a frame on float sums.
        if (rate > 0 && timerFire >= 1.0f / rate - 1e-4f) {
            timerFire = 0;
            PlayShot();
            gun->Fire();
        }
    }
    // Unlike the fire clock, this one also runs while the gun is not ready.
    if (grenade) {
        timerThrow += engine::Time::deltaTime;
        if (timerThrow >= kThrowInterval - 1e-4f) {
            timerThrow = 0;
            Show(gun, false);
            // Raised before PlayThrow for the same reason as the swing flag: without a clip to
            // play, the throw ends inside that call.
            flagThrowGrenade = true;
            isReadyAttack = false;
            // A ReadyAttack still pending would bring the gun back in the middle of the throw;
            // OnThrowComplete arms a new one.
            CancelInvoke(kReadyAttack);
            PlayThrow();
        }
    }
}

void DudodPreview::EquipGun(int id) {
    timerFire = 0;
    isReadyAttack = false;
    isUsingMeleeWeapon = false;
    grenade = nullptr;
    ShowOnlyGun(id);
    Show(meleeWeapon, false);
    ArmReadyAttack(kReadyDelay);
}

void DudodPreview::EquipGrenade(int id) {
    // Read before the flag is cleared on the next line, as it decides whether the gun must be
    // brought back.
    const bool fromMelee = isUsingMeleeWeapon;
    isUsingMeleeWeapon = false;
    // Starting at 2 of the 3 s makes the first throw come after about one second.
    timerThrow = 2;
    grenade = FindOrCreateGrenade(id);
    if (fromMelee) {
        // The gun was put away for the melee weapon: bring it back in view
        // before it fires again, and the melee weapon away.
        Show(meleeWeapon, false);
        if (meleeWeapon) meleeWeapon->ActiveEffect(false);
        flagMeleeAttack = false;
        isReadyAttack = false;
        timerFire = 0;
        ArmReadyAttack(kReadyDelay);
    }
}

void DudodPreview::EquipMeleeWeapon(int id) {
    grenade = nullptr;
    isReadyAttack = false;
    isUsingMeleeWeapon = true;
    ShowOnlyMelee(id);
    Show(gun, false);
    ArmReadyAttack(kReadyDelay);
}

// Looks at the mode when it fires, not when it was armed, so the same delayed call serves both
// modes and the gun's return after a throw.
void DudodPreview::ReadyAttack() {
    Show(meleeWeapon, isUsingMeleeWeapon);
    Show(gun, !isUsingMeleeWeapon);
    isReadyAttack = true;
}

void DudodPreview::ArmReadyAttack(float delay) {
    CancelInvoke(kReadyAttack);
    Invoke(kReadyAttack, delay, [this] { ReadyAttack(); });
}

// With no weapon for the id, chosen is null: the guns already made are all hidden, gun becomes
// null and Update stops firing.
void DudodPreview::ShowOnlyGun(int id) {
    BaseGunPreview* chosen = FindOrCreateGun(id);
    for (auto& [key, g] : guns) Show(g, g.get() == chosen);
    gun = chosen;
}

void DudodPreview::ShowOnlyMelee(int id) {
    BaseMeleeWeaponPreview* chosen = FindOrCreateMelee(id);
    for (auto& [key, m] : meleeWeapons) Show(m, m.get() == chosen);
    meleeWeapon = chosen;
}

namespace {
// The figure's child made from a template, following a bone when one is named.
template <class T>
T* Create(DudodPreview* figure, const std::string& path, const std::string& name, const std::string& bone) {
    engine::GameObject* go = engine::Template::Instantiate(path, figure->transform());
    if (!go) return nullptr;
    go->name = name;
    T* c = go->GetComponent<T>();
    if (!c) {
        engine::Log::Error("Weapon preview: \"" + path + "\" holds no preview weapon");
        go->SetActive(false);
        return nullptr;
    }
    if (!bone.empty() && figure->skeletonAnimation) {
        auto* follower = go->GetComponent<engine::BoneFollower>();
        if (!follower) follower = go->AddComponent<engine::BoneFollower>();
        follower->Set(figure->skeletonAnimation.get(), bone);
    }
    return c;
}

// The map's entry for the id, made from its template on first use. A missing
// template is a data fault: said once per path, then shown as nothing.
template <class T>
T* FindOrCreate(DudodPreview* figure, std::map<int, engine::Ref<T>>& made, int id, const std::string& path,
                const std::string& name, const std::string& bone, std::set<std::string>& reported) {
    if (auto it = made.find(id); it != made.end()) return it->second.get();
    if (!engine::Template::Exists(path)) {
        if (reported.insert(path).second) engine::Log::Error("Weapon preview: no template \"" + path + "\"");
        return nullptr;
    }
    T* c = Create<T>(figure, path, name, bone);
    if (c) made[id] = c;
    return c;
}
}  // namespace

BaseGunPreview* DudodPreview::FindOrCreateGun(int id) {
    return FindOrCreate(this, guns, id, GunTemplatePath(id), std::to_string(id), equipGunBoneName, reportedMissing_);
}

BaseGrenadePreview* DudodPreview::FindOrCreateGrenade(int id) {
    // Must be read before FindOrCreate, which adds the entry; only a newly made grenade is hidden,
    // so one in flight is left alone when selected again.
    const bool isNew = !grenades.contains(id);
    BaseGrenadePreview* g = FindOrCreate(this, grenades, id, GrenadeTemplatePath(id), "grenade_" + std::to_string(id),
                                         "", reportedMissing_);
    if (g && isNew) g->gameObject()->SetActive(false);  // hidden until thrown
    return g;
}

BaseMeleeWeaponPreview* DudodPreview::FindOrCreateMelee(int id) {
    const bool isNew = !meleeWeapons.contains(id);
    BaseMeleeWeaponPreview* m = FindOrCreate(this, meleeWeapons, id, MeleeTemplatePath(id), std::to_string(id),
                                             equipMeleeWeaponBoneName, reportedMissing_);
    if (m && isNew) m->InitEffect(skeletonAnimation.get(), effectWindBoneName);
    return m;
}

void DudodPreview::PlayShot() {
    if (!skeletonAnimation) return;
    // No blend time, so the shot's pose cuts in at once; the empty animation queued behind it
    // releases the track.
    if (auto e = skeletonAnimation->SetAnimation(0, shoot, false)) e->mixDuration = 0;
    skeletonAnimation->AddEmptyAnimation(0, 0.5f, 0.1f);
}

void DudodPreview::PlaySwing() {
    // Stores the clip's name in meleeAttack, which the callbacks from Start compare against. No
    // weapon, or a type without its own case, falls back to the knife.
    switch (meleeWeapon ? meleeWeapon->type : MeleeWeaponType::Knife) {
        case MeleeWeaponType::Pan: meleeAttack = pan; break;
        case MeleeWeaponType::Guitar: meleeAttack = guitar; break;
        default: meleeAttack = knife; break;
    }
    // If the clip cannot start, no completion will follow, so the swing is ended here to free its
    // flag.
    if (!skeletonAnimation || !skeletonAnimation->SetAnimation(1, meleeAttack, false)) OnSwingComplete();
}

void DudodPreview::PlayThrow() {
    if (skeletonAnimation && skeletonAnimation->SetAnimation(1, throwGrenade, false)) return;
    // No figure to wait for: the throw is over at once.
    ReleaseGrenade();
    OnThrowComplete();
}

void DudodPreview::OnThrowComplete() {
    flagThrowGrenade = false;
    if (skeletonAnimation) skeletonAnimation->SetEmptyAnimation(1, 0);
    // The gun stays hidden for this further second, since only ReadyAttack shows it again.
    ArmReadyAttack(kReadyAfterThrow);
}

void DudodPreview::OnSwingComplete() {
    flagMeleeAttack = false;
    if (skeletonAnimation) skeletonAnimation->SetEmptyAnimation(1, 0);
    if (meleeWeapon) meleeWeapon->ActiveEffect(false);
}

void DudodPreview::ReleaseGrenade() {
    // Equipping a gun or melee weapon during a throw clears the grenade, and the clip's event then
    // releases nothing.
    if (!grenade) return;
    // One factor scales both axes, so the speed varies but the angle does not: the default
    // direction (1.2, 1.6) has length 2, giving speeds from 4 to 5.
    const float k = engine::Random::Range(2.0f, 2.5f);
    const engine::Vector3 from = throwGrenadePoint ? throwGrenadePoint->position() : transform()->position();
    grenade->Active(from, {throwGrenadeDirection.x * k, throwGrenadeDirection.y * k}, transform());
}
