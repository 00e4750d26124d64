/*
 * Runs the player's hero from input to death, revive and victory. HUD and battle events arrive
 * through listeners added in Start; the frame update reads the stick, picks a state, attacks and
 * aims, while the physics update moves him. Animation callbacks carry the longer actions on: knife
 * damage, grenade release, the save-me offer and the win wait for them. SwitchWeapon changes the
 * weapon in hand and its animation names, then has the stats rebuilt. flagMeleeAttack and
 * flagThrowGrenade hold back new attacks until their animation completes or the weapon changes.
 */
#include "player/Dudod.h"

#include <algorithm>
#include <cmath>

#include "battle/CameraFollow.h"
#include "battle/EffectController.h"
#include "battle/GameController.h"
#include "battle/ICampaignMap.h"
#include "battle/PoolingController.h"
#include "battle/SlowMotion.h"
#include "battle/UnitDieData.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "data/GameData.h"
#include "data/GameResourcesUtils.h"
#include "data/PlayerData.h"
#include "data/ProfileManager.h"
#include "data/StatAssetCache.h"
#include "data/UserProfile.h"
#include "data/Wallet.h"
#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "player/BaseSkill.h"
#include "player/BaseSkillTree.h"

#include "engine/anim/BoneFollower.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/ButtonActionIngame.h"
#include "hud/HudSaveMe.h"
#include "hud/UIController.h"
#include "ui/BattleFlow.h"
#include "weapons/BaseGrenade.h"
#include "weapons/BaseGun.h"
#include "weapons/BaseMeleeWeapon.h"
#include "weapons/BaseWeapon.h"
#include "weapons/GunType.h"
#include "weapons/MeleeWeaponType.h"

REGISTER_COMPONENT(Dudod)

// The scene's service of that kind, without making one.
template <class T>
T* Live() {
    // The scene search covers a service that is placed in the scene but doesn't report itself
    // through Exists yet. The result can be null, so callers test it.
    return T::Exists() ? T::Instance() : engine::World::Get().FindObjectOfType<T>();
}

namespace {
constexpr engine::Color kYellow{1, 0.92f, 0.016f, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr int kTextFontSize = 3;

engine::Vector2 Pos2(engine::Transform* t) {
    const engine::Vector3 p = t->position();
    return {p.x, p.y};
}
}  // namespace

UIController* Dudod::Hud() { return Live<UIController>(); }

// ---------------------------------------------------------------- queries

bool Dudod::IsMoving() const {
    engine::Rigidbody2D* body = rigid.get();
    if (!body) return false;
    const engine::Vector2 v = body->velocity();
    // Both the stick and the body must be moving: a push from outside with the stick at rest
    // doesn't count, nor does walking against a wall that stops him.
    return isUsingHorizontal && (v.x != 0 || v.y != 0);
}

bool Dudod::IsFacingRight() const {
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    // The skeleton is drawn facing right, so flipX means left. Without a skeleton he counts as
    // facing right, which keeps throws and knock-back unmirrored.
    return anim ? !anim->flipX() : true;
}

bool Dudod::IsGunInHand() const {
    return currentWeaponType == WeaponType::NormalGun || currentWeaponType == WeaponType::SpecialGun ||
           currentWeaponType == WeaponType::DropGun;
}

BaseGun* Dudod::GunInHand() const {
    // Goes by the weapon type, not by currentWeapon, so it is null while the melee weapon is out.
    // SwitchWeapon must therefore set the type before it asks for the gun.
    switch (currentWeaponType) {
        case WeaponType::NormalGun: return normalGun.get();
        case WeaponType::SpecialGun: return specialGun.get();
        case WeaponType::DropGun: return dropGun.get();
        default: return nullptr;
    }
}

BaseGun* Dudod::ChosenGun() const {
    // The gun he returns to after a melee strike, whatever is in hand now. A picked-up gun stands
    // in for the special gun as long as he holds one.
    if (isUsingNormalGun) return normalGun.get();
    if (dropGun) return dropGun.get();
    return specialGun.get();
}

bool Dudod::IsDeathAnimation(const std::string& name) const {
    return std::find(dieAnimationNames.begin(), dieAnimationNames.end(), name) != dieAnimationNames.end();
}

// ---------------------------------------------------------------- set-up

void Dudod::Awake() {
    // The template's own id is the hero's id; the activation sets it again.
    if (GameData::playerDudods) level = GameData::playerDudods->GetDudodLevel(id);
    // Without a grenade in the loadout, or without player data, grenadeLevel keeps its earlier
    // value.
    if (const std::optional<int> grenadeId = BattleFlow::Equipment().grenadeId; grenadeId && GameData::playerGrenades)
        grenadeLevel = GameData::playerGrenades->GetGrenadeLevel(*grenadeId);
    // The tree reads by the hero's id, so it can be built before the base class wakes.
    // LoadScriptableObject puts the level into its path, which is why the level is looked up first
    // of all.
    InitSkills();
    BaseUnit::Awake();
    if (!colliderBody) colliderBody = GetComponent<engine::BoxCollider2D>();
}

void Dudod::InitSkills() {
    // An empty path means a hero without a skill tree, which is no error. OnActiveSkill then finds
    // no tree and just logs.
    if (skillTreePrefab.path.empty()) return;
    engine::GameObject* obj = skillTreePrefab.Instantiate();
    if (!obj) {
        DebugCustom::LogError("[Dudod] Skill tree template not found=" + skillTreePrefab.path);
        return;
    }
    obj->transform()->SetParent(transform(), false);
    skillTree = obj->GetComponent<BaseSkillTree>();
    if (!skillTree) {
        DebugCustom::LogError("[Dudod] No skill tree in template=" + skillTreePrefab.path);
        return;
    }
    skillTree->Init(id);
}

void Dudod::LoadScriptableObject() {
    // The asset is chosen by id and level together, so a changed level has no effect on baseStats
    // until this runs again.
    baseStats = SO_BaseUnitStats::Load(StatAssetCache::FormatPath(statsPathFormat, {id, level}));
}

void Dudod::Renew() {
    BaseUnit::Renew();
    // Asks the next ReloadStats to fill hp up to maxHp. It can't be done here, because maxHp isn't
    // final until the weapon's options and the boosters are applied.
    isRenew = true;
    // Wave boosters live in this list, so a revive loses the modifiers gained before the death.
    listModifier.clear();
    flagJump = flagLookDown = flagSpawnCrossBullet = flagMeleeAttack = false;
    isImmortal = flagLookUp = flagThrowGrenade = false;
    countComboKill = countComboKillBySpecialGun = 0;
    UpdateHealthBar(false);
    ActiveHealthBar(true);
    ActiveSoundLowHp(false);
    // Clears the tracks for attack, aim and look-down as well as the body's. A track left over
    // from the death would otherwise play on top of the new idle.
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->ClearTracks();
    if (effectStun) effectStun->SetActive(false);
    if (effectImmortal) effectImmortal->SetActive(false);
    if (CameraFollow* live = Live<CameraFollow>()) live->SetGrayScaleEffect(false);
}

void Dudod::Start() {
    EventDispatcher* bus = EventDispatcher::Instance();
    using S = EventDispatcher::Sender;
    bus->RegisterListener(
        EventID::ClickButtonJump, [this](S) { TryJump(); }, this);
    bus->RegisterListener<bool>(
        EventID::ClickButtonShoot, [this](S, bool& held) { TryAttack(held); }, this);
    bus->RegisterListener(
        EventID::ClickButtonThrowGrenade, [this](S) { TryThrowGrenade(); }, this);
    bus->RegisterListener(
        EventID::ToggleSwitchGun, [this](S) { TrySwitchGun(); }, this);
    bus->RegisterListener(
        EventID::ToggleAutoFire, [this](S) { OnToggleAutoFire(); }, this);
    bus->RegisterListener(
        EventID::OutOfAmmo, [this](S) { OnSpecialGunOutOfAmmo(); }, this);
    bus->RegisterListener<UnitDieData>(
        EventID::UnitDie, [this](S, UnitDieData& d) { OnKillUnit(d); }, this);
    bus->RegisterListener(
        EventID::TimeOutComboKill, [this](S) { OnTimeOutComboKill(); }, this);
    bus->RegisterListener<ItemDropData>(
        EventID::GetItemDrop, [this](S, ItemDropData& d) { OnGetItemDrop(d); }, this);
    bus->RegisterListener<int>(
        EventID::GetGunDrop, [this](S, int& gunId) { GetGunDrop(gunId); }, this);
    bus->RegisterListener(
        EventID::ReviveByGem, [this](S) { OnReviveByGem(); }, this);
    bus->RegisterListener(
        EventID::ReviveByAds, [this](S) { OnReviveByAds(); }, this);
    bus->RegisterListener<float>(
        EventID::FinishStage, [this](S, float& delay) { OnFinishStage(delay); }, this);
    bus->RegisterListener(
        EventID::DudodActiveSkill, [this](S) { OnActiveSkill(); }, this);
    bus->RegisterListener(
        EventID::UseSupportItemHP, [this](S) { OnUseSupportHP(); }, this);
    bus->RegisterListener<int>(
        EventID::UseSupportItemGrenade, [this](S, int& n) { OnUseSupportGrenade(n); }, this);
    bus->RegisterListener<BoosterType>(
        EventID::UseSupportItemBooster, [this](S, BoosterType& t) { OnUseSupportBooster(t); }, this);
    bus->RegisterListener(
        EventID::UseSupportItemBomb, [this](S) { OnUseSupportBomb(); }, this);
    bus->RegisterListener(
        EventID::CompleteWave, [this](S) { OnCompleteSurvivalWave(); }, this);
    // Heals a flat 40% of the maximum, whatever is missing: with maxHp 1000 it adds 400, and
    // RestoreHP cuts the sum at 1000.
    bus->RegisterListener(
        EventID::UseBoosterHP, [this](S) { RestoreHP(stats.maxHp * 0.4f, false); }, this);

    // Comes after the listeners. With auto fire remembered and no HUD in the scene, InitWeapons
    // posts ToggleAutoFire itself, and that event would be lost if nobody listened yet.
    InitWeapons();

    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) {
        anim->onStart.Add([this](engine::TrackEntry* e) { HandleAnimationStart(e); }, this);
        anim->onComplete.Add([this](engine::TrackEntry* e) { HandleAnimationCompleted(e); }, this);
        anim->onEvent.Add(
            [this](engine::TrackEntry* e, const engine::SkeletonEvent& ev) { HandleAnimationEvent(e, ev); }, this);
    }
}

// ---------------------------------------------------------------- per frame

void Dudod::UnitUpdate() {
    // The fall check stands before the test for disabled actions, so a stunned or knocked-back
    // hero still dies when he drops out of the map.
    if (isDead || FallOutOfWorld() || IsDisableAction()) return;
    if (engine::Transform* check = groundCheck.get()) {
        // A line from his position to the groundCheck point looks for an obstacle. It runs before
        // the steps below because the slope brake, the choice of state and the jump button all
        // read isGrounded.
        isGrounded = static_cast<bool>(
            engine::Physics2D::Linecast(Pos2(transform()), Pos2(check), layerMaskCheckObstacle.value));
    }
    if (isGrounded) {
        // Remembered on each grounded frame, as the place a revive uses after a fall out of the
        // world.
        lastGroundPosition = Pos2(transform());
        hasGroundPosition = true;
    }
    AvoidSlideOnInclinedPlane();
    ProcessInput();
    Attack();
    // Follows Attack because a melee strike can begin there. The aim pose must leave its track in
    // the same frame, or it would hold the arms during the swing.
    ActiveAim(!flagMeleeAttack && !flagThrowGrenade);
    UpdateDirection();
    // Last, since the look flags and the state have to be settled for this frame before the aim
    // point is chosen.
    TrackAimPoint();
}

bool Dudod::FallOutOfWorld() {
    // A vehicle carries him, so his height says nothing about a fall.
    if (isOnVehicle) return false;
    // A won stage keeps its result, whatever happens to him afterwards.
    if (GameController* controller = Live<GameController>(); controller && controller->IsStageFinished()) return false;
    CameraFollow* camera = Live<CameraFollow>();
    if (!camera || transform()->position().y > camera->marginBottom - kFallOutDepth) return false;
    // Nothing below the map's lowest edge holds him: he dies whatever shields
    // him, and a revive puts him back on the last ground he stood on.
    DebugCustom::LogWarning("[Player] Fell out of the world, dies");
    // Takes exactly the hp he has left; at zero or below it passes 1, so the damage path still
    // runs. ApplyDamage skips the immortality test that TakeDamage makes. The alarm is left off,
    // as he is dead anyway.
    ApplyDamage(stats.hp > 0 ? stats.hp : 1, false);
    if (!isDead) Die();
    // Must follow Die, which has just written the spot of the fall into lastDiePosition. Reviving
    // there would drop him out again. If he never touched ground, the spot of the fall stays.
    if (hasGroundPosition) lastDiePosition = lastGroundPosition;
    // He stays where he died: left to fall through the save-me's countdown
    // the body ends up a thousand units down, far from every collider.
    if (engine::Rigidbody2D* body = rigid.get(); body && !heldAfterFall) {
        body->SetVelocity({0, 0});
        // With simulation off, gravity no longer pulls the body down. heldAfterFall tells Revive
        // that this switch has to be undone.
        body->SetSimulated(false);
        heldAfterFall = true;
    }
    return true;
}

void Dudod::UnitFixedUpdate() {
    if (isDead || IsDisableAction()) return;
    // Forces belong in the physics step. The frame update merely records the stick, the state and
    // flagJump, and they are used here.
    Move();
    Jump();
}

void Dudod::OnBehaviourActiveChanged(bool active) {
    if (active) return;
    // Frozen (death, victory): no spin, no drift.
    if (engine::Rigidbody2D* body = rigid.get()) {
        body->SetAngularDrag(0);
        body->SetVelocity({0, 0});
    }
}

void Dudod::AvoidSlideOnInclinedPlane() {
    engine::Rigidbody2D* body = rigid.get();
    if (!body) return;
    // Standing still on the ground freezes X as well, so gravity can't drag him down a slope. As
    // soon as the stick moves, he leaves the ground or his actions are disabled, X is released;
    // rotation stays frozen in both cases.
    if (!isGrounded || isUsingHorizontal || IsDisableAction())
        body->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    else
        body->SetConstraints(static_cast<engine::RigidbodyConstraints2D>(
            static_cast<int>(engine::RigidbodyConstraints2D::FreezePositionX) |
            static_cast<int>(engine::RigidbodyConstraints2D::FreezeRotation)));
}

void Dudod::ProcessInput() {
    if (!enableMoving && !enableAiming) return;
    const float h = engine::Input::GetAxis(engine::Input::kHorizontal);
    inputHorizontalValue = h;
    isUsingHorizontal = h > kDeadZone || h < -kDeadZone;
    const float v = engine::Input::GetAxis(engine::Input::kVertical);
    inputVerticalValue = v;
    // Up and down count when the stick leans steeply enough, so a run with a slight tilt doesn't
    // crouch him. With h = 0.5 and v = -0.8 the ratio is 1.6, which is compared with kSteepRatio.
    // With h = 0 there is nothing to divide by, and any vertical value is steep.
    const bool steep = h == 0 ? v != 0 : std::fabs(v / h) > kSteepRatio;
    isUsingVerticalDown = steep && v < -kDeadZone;
    isUsingVerticalUp = steep && v > kDeadZone;

    if (isUsingVerticalDown) {
        if (isGrounded) {
            // Down means crouch on the ground but a downward aim in the air, so the same stick
            // position changes meaning on landing.
            SwitchState(PlayerState::Crouch);
        } else {
            LookDown();
            SwitchState(PlayerState::Jump);
        }
    } else {
        // Looking up is for guns. The melee strike has its own animation, and Attack straightens
        // him when it begins.
        if (isUsingVerticalUp && !IsMeleeInHand()) LookUp();
        if (isGrounded)
            SwitchState(isUsingHorizontal ? PlayerState::Move : PlayerState::Idle);
        else
            SwitchState(PlayerState::Jump);
    }
    // Straight is the rest position: it applies unless up is held or down is held in the air. A
    // crouch on the ground therefore also clears flagLookDown, which would otherwise win over the
    // crouch aim point in TrackAimPoint.
    if (!isUsingVerticalUp && !(!isGrounded && isUsingVerticalDown)) LookStraight();
}

// ---------------------------------------------------------------- aiming and facing

void Dudod::LookDown() {
    if (!enableAiming || isOnVehicle) return;
    // Runs on each frame that down is held, so the flag keeps the look-down animation from
    // starting over.
    if (!flagLookDown) {
        flagLookDown = true;
        ActiveLookDown(true);
    }
    flagLookUp = false;
    // Looking away from up rearms the cross bullets for the next time he looks up.
    flagSpawnCrossBullet = false;
}

void Dudod::LookUp() {
    if (flagLookDown) {
        flagLookDown = false;
        ActiveLookDown(false);
    }
    flagLookUp = true;
    // Cross bullets are released once per upward look. The flag is set even if he isn't firing, so
    // pressing fire later during the same look doesn't release them.
    if (flagSpawnCrossBullet) return;
    flagSpawnCrossBullet = true;
    // Quick guns alone get them: AttackRate is the wait between shots, so 0.1 passes and 0.5
    // doesn't.
    if (!isFiring || !IsGunInHand() || !(stats.AttackRate() <= 0.2f)) return;
    if (BaseGun* gun = GunInHand())
        gun->ReleaseCrossBullets(GetGunAttackData(), spawnCrossBulletPoint.get(), IsFacingRight());
}

void Dudod::LookStraight() {
    if (flagLookDown) {
        flagLookDown = false;
        ActiveLookDown(false);
    }
    flagLookUp = false;
    flagSpawnCrossBullet = false;
}

void Dudod::ActiveLookDown(bool isActive) {
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    if (!anim) return;
    // Each track has its own layer: 0 is the body, 1 the strike, throw or moving shot, 2 the aim
    // and 3 the look-down. They can change without disturbing one another.
    if (isActive)
        anim->SetAnimation(3, lookDown, false);
    else
        anim->SetEmptyAnimation(3, 0);
}

void Dudod::ActiveAim(bool isActive) {
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    if (!anim) return;
    if (isActive) {
        // Called each frame, so it starts the pose only when another one is playing. This is also
        // how a weapon switch shows: SwitchWeapon changes the name in aim, and the next call here
        // no longer finds it playing.
        if (!anim->IsPlaying(2, aim)) anim->SetAnimation(2, aim, false);
    } else if (!anim->CurrentAnimationName(2).empty()) {
        anim->SetEmptyAnimation(2, 0);
    }
}

void Dudod::TrackAimPoint() {
    engine::Transform* point = nullptr;
    // Look flags outrank the crouch. The gun follows the aim bone through the skeleton, so moving
    // this one bone turns the arms.
    if (flagLookUp)
        point = upAimPoint.get();
    else if (flagLookDown)
        point = downAimPoint.get();
    else if (state == PlayerState::Crouch)
        point = crouchAimPoint.get();
    else
        point = straightAimPoint.get();
    if (point && aimBone) aimBone->SetPosition(point->position());
}

void Dudod::UpdateDirection() {
    if (!enableFlipX) return;
    const float h = inputHorizontalValue;
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    if (!anim) return;
    // Turns when the stick passes the dead zone against the present facing. Inside the dead zone
    // he keeps the side he last faced.
    if (h > kDeadZone && anim->flipX())
        SetLookDir(true);
    else if (h < -kDeadZone && !anim->flipX())
        SetLookDir(false);
}

void Dudod::SetLookDir(bool isFacingRight) {
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetFlipX(!isFacingRight);
    if (engine::Transform* flip = groupTransformFlip.get()) {
        engine::Vector3 e = flip->localEulerAngles();
        // A half turn about Y mirrors the attached points along X, so they change sides together
        // with the flipped skeleton.
        e.y = isFacingRight ? 0.0f : 180.0f;
        flip->SetLocalEulerAngles(e);
    }
}

// ---------------------------------------------------------------- movement

void Dudod::Move() {
    // Jump is allowed as well as Move, which gives him control in the air. In a crouch, idle or
    // death no force is added.
    if (!enableMoving || (state != PlayerState::Move && state != PlayerState::Jump)) return;
    engine::Rigidbody2D* body = rigid.get();
    if (!body) return;
    const float h = inputHorizontalValue;
    const float speed = stats.moveSpeed;
    // The product is his speed in the direction of the stick. Running right at 5 with h = -1 gives
    // -5, which is below any positive limit, so he can brake and turn at full speed; with h = 1
    // and a limit of 5 no more force is added.
    if (isUsingHorizontal && h * body->velocity().x < speed)
        body->AddForce({moveForce.x * h, moveForce.y * h}, engine::ForceMode2D::Impulse);
    engine::Vector2 v = body->velocity();
    if (v.x > speed || v.x < -speed) {
        v.x = h < 0 ? -speed : speed;
        body->SetVelocity(v);
    }
}

void Dudod::Jump() {
    if (!flagJump || !enableJumping) return;
    // Cleared before the push, so one press gives one impulse however many physics steps follow.
    // While enableJumping is off, the request stays waiting.
    flagJump = false;
    if (engine::Rigidbody2D* body = rigid.get()) body->AddForce(jumpForce, engine::ForceMode2D::Impulse);
}

void Dudod::TryJump() {
    if (!isGrounded || isOnVehicle) return;
    // Vertical speed is removed first, so a jump made while sliding down or climbing a slope gets
    // the same height as one from rest.
    if (engine::Rigidbody2D* body = rigid.get()) body->SetVelocity({body->velocity().x, 0});
    flagJump = true;
}

void Dudod::TryAttack(bool isAttack) {
    isFiring = isAttack;
    // The press itself is kept apart from isFiring, which auto fire and a pause also write.
    // SwitchWeapon and TrySwitchGun restore the fire state from it.
    isFireButtonHeld_ = isAttack;
    // A shot fired in Idle plays on the body's track and replaces the idle loop. SwitchState won't
    // bring it back as the state hasn't changed, so releasing the button does.
    if (!isAttack && state == PlayerState::Idle) PlayAnimationIdle();
}

// ---------------------------------------------------------------- states

void Dudod::SwitchState(PlayerState newState) {
    // ProcessInput asks for a state each frame. Without this test the looped animations would
    // start over each time and never get past their first pose.
    if (newState == state) return;
    state = newState;
    switch (state) {
        case PlayerState::Idle: PlayAnimationIdle(); break;
        case PlayerState::Move: PlayAnimationMove(); break;
        case PlayerState::Crouch: PlayAnimationCrouch(); break;
        case PlayerState::Jump: PlayAnimationJump(); break;
        case PlayerState::Die: PlayAnimationDie(); break;
    }
    // Done on each change of state, so leaving the crouch by any way, death included, restores the
    // standing box.
    ResizeColliderBody(state == PlayerState::Crouch);
}

void Dudod::PlayAnimationIdle() {
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(0, idle, true);
    StopMoving();
}

void Dudod::PlayAnimationMove() {
    if (!enableMoving) return;
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(0, move, true);
}

void Dudod::PlayAnimationCrouch() {
    if (!enableCrouching) return;
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(0, crouch, false);
    StopMoving();
}

void Dudod::PlayAnimationJump() {
    if (!enableJumping) return;
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(0, jump, true);
}

void Dudod::PlayAnimationDie() {
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    if (!anim || dieAnimationNames.empty()) return;
    const int pick = engine::Random::Range(0, static_cast<int>(dieAnimationNames.size()) - 1);
    anim->SetAnimation(0, dieAnimationNames[static_cast<size_t>(pick)], false);
}

void Dudod::PlayAnimationIdleInJet() {
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(0, idleInJet, true);
}

void Dudod::PlayAnimationParachute() {
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(0, parachute, true);
}

void Dudod::ResizeColliderBody(bool isCrouch) {
    engine::BoxCollider2D* box = colliderBody.get();
    if (!box) return;
    engine::Vector2 offset = box->offset();
    engine::Vector2 size = box->size();
    // The offset changes along with the height, because a box shrunk about its old centre would
    // lift its lower edge off his feet.
    offset.y = isCrouch ? kCrouchOffsetY : kStandOffsetY;
    size.y = isCrouch ? kCrouchSizeY : kStandSizeY;
    box->SetOffset(offset);
    box->SetSize(size);
}

// ---------------------------------------------------------------- weapons

void Dudod::InitWeapons() {
    // Without a loaded player (the sandbox started straight into the battle)
    // the hero carries the new player's equipment.
    const BattleLoadout gear = BattleFlow::Equipment();
    // A missing gun falls back to id 0, while a missing special gun becomes -1, which means that
    // the slot stays empty. The melee weapon and the grenade fall back to 600 and 500.
    const int normalId = gear.gunNormalId.value_or(0);
    const int specialId = gear.gunSpecialId.value_or(-1);
    const int meleeId = gear.meleeWeaponId.value_or(600);
    const int grenadeId = gear.grenadeId.value_or(500);
    auto makeGun = [this](int gunId, int gunLevel) -> BaseGun* {
        engine::GameObject* obj = GameResourcesUtils::GetGunPrefab(gunId).Instantiate();
        BaseGun* gun = obj ? obj->GetComponent<BaseGun>() : nullptr;
        if (!gun) {
            // A template without a BaseGun is destroyed at once, so no stray object is left in the
            // scene; callers get null and treat the slot as empty.
            if (obj) engine::GameObject::Destroy(obj);
            return nullptr;
        }
        obj->transform()->SetParent(groupWeapon ? groupWeapon.get() : transform(), false);
        // The follower ties the gun to a bone of the hero's skeleton, so it moves with the hand in
        // any animation.
        obj->AddComponent<engine::BoneFollower>()->Set(skeletonAnimation.get(), equipGunBoneName);
        obj->name = gun->equipmentName;
        gun->Init(gunLevel);
        return gun;
    };
    {
        normalGun = makeGun(normalId, GameData::playerGuns ? GameData::playerGuns->GetGunLevel(normalId) : 1);
        if (!normalGun) DebugCustom::LogError("[Dudod] No normal gun template for id=" + std::to_string(normalId));
        specialGun = specialId >= 0
                         ? makeGun(specialId, GameData::playerGuns ? GameData::playerGuns->GetGunLevel(specialId) : 1)
                         : nullptr;
        if (specialGun)
            specialGun->gameObject()->SetActive(false);
        else
            HudSwitchGunButton(false);

        engine::GameObject* obj = GameResourcesUtils::GetMeleeWeaponPrefab(meleeId).Instantiate();
        meleeWeapon = obj ? obj->GetComponent<BaseMeleeWeapon>() : nullptr;
        if (meleeWeapon) {
            obj->transform()->SetParent(groupWeapon ? groupWeapon.get() : transform(), false);
            obj->AddComponent<engine::BoneFollower>()->Set(skeletonAnimation.get(), equipMeleeWeaponBoneName);
            obj->name = meleeWeapon->equipmentName;
            meleeWeapon->Init(GameData::playerMeleeWeapons ? GameData::playerMeleeWeapons->GetMeleeWeaponLevel(meleeId)
                                                           : 1);
            meleeWeapon->InitEffect(skeletonAnimation.get(), effectWindBoneName);
            obj->SetActive(false);
            // Kept in a field because stats.AttackRate() describes the weapon in hand. Attack has
            // to know the melee interval while a gun is still out.
            meleeAttackRate = meleeWeapon->AttackInterval();
            DebugCustom::Log("Melee Attack Rate=" + TextFormat::Format("{0}", meleeAttackRate));
        } else {
            if (obj) engine::GameObject::Destroy(obj);
            DebugCustom::LogError("[Dudod] No melee weapon template for id=" + std::to_string(meleeId));
        }
        grenadePrefab = GameResourcesUtils::GetGrenadePrefab(grenadeId);
    }
    // A sandbox hero without a player gets a few grenades to try.
    numberOfGrenade = ProfileManager::UserProfile() ? 0 : kSandboxGrenades;
    if (GameData::playerGrenades) {
        // Player data replaces the sandbox count, even when it holds no grenade of this id: the
        // hero then starts with none and the button is off.
        numberOfGrenade = 0;
        if (GameData::playerGrenades->ContainsKey(grenadeId))
            numberOfGrenade = GameData::playerGrenades->GetQuantityHave(grenadeId);
    }
    HudGrenadeText();
    if (numberOfGrenade <= 0) HudGrenadeButton(false);

    // The first switch also loads the stats and the gun's animation names, and turns on the normal
    // gun. It comes after the other slots are filled, so the HUD is set from complete equipment.
    SwitchWeapon(WeaponType::NormalGun);
    // Without a gun in hand the stats still come from the hero's asset.
    if (!currentWeapon) ReloadStats();

    // The setting outlives the battle in GameData, while this hero starts with his own field. The
    // toggle goes through the HUD so that its button and the hero change together.
    if (GameData::isAutoFire) HudToggleAutoFire();
}

void Dudod::SwitchWeapon(WeaponType weaponType) {
    // Asking for the weapon already in hand does nothing, not even a stats reload. Code that needs
    // a forced switch, such as Revive and GetGunDrop, first sets the type to None.
    if (weaponType == currentWeaponType) return;
    // A missing slot keeps what is in hand: nothing reads an empty weapon.
    BaseWeapon* next = nullptr;
    switch (weaponType) {
        case WeaponType::NormalGun: next = normalGun.get(); break;
        case WeaponType::SpecialGun: next = specialGun.get(); break;
        case WeaponType::MeleeWeapon: next = meleeWeapon.get(); break;
        case WeaponType::DropGun: next = dropGun.get(); break;
        default: break;
    }
    if (!next) {
        DebugCustom::LogError("[Dudod] No weapon in slot=" + std::to_string(static_cast<int>(weaponType)));
        return;
    }
    if (currentWeapon) currentWeapon->gameObject()->SetActive(false);
    currentWeapon = next;
    // The melee weapon leaves isUsingNormalGun alone, and that is how the end of a strike knows
    // which gun to bring back.
    if (weaponType == WeaponType::NormalGun) isUsingNormalGun = true;
    if (weaponType == WeaponType::SpecialGun || weaponType == WeaponType::DropGun) {
        isUsingNormalGun = false;
        // Only the normal gun fires by itself; the others fire while the button
        // is held (it sends only press and release, so a held press carries over).
        isFiring = isFireButtonHeld_;
    }
    // Attack returns while either flag is set, so a switch in the middle of a strike or throw has
    // to clear both, or the new weapon couldn't fire.
    flagMeleeAttack = false;
    flagThrowGrenade = false;
    currentWeapon->gameObject()->SetActive(true);
    // The type is set before GunInHand is asked below, since that reads the type. currentWeapon
    // was set earlier because ReloadStats takes the options from it.
    currentWeaponType = weaponType;
    if (BaseGun* gun = GunInHand()) {
        HudGunText();
        const bool pistol = gun->gunType == GunType::Pistol;
        // Pistols and the other guns hold the hero's arms differently. Just the names change here;
        // the new clips appear when the next idle, shot or aim is started.
        idle = pistol ? idlePistol : idleRifle;
        shoot = pistol ? shootPistol : shootRifle;
        aim = pistol ? aimPistol : aimRifle;
    }
    // The rebuilt stats carry this weapon's damage and attack rate, which Attack uses in the same
    // frame after a switch to melee.
    ReloadStats();
}

void Dudod::Attack() {
    if (!enableAttack || flagThrowGrenade || flagMeleeAttack) return;
    // Auto fire turns isFiring on again each frame, so letting go of the button doesn't stop the
    // normal gun. With another gun in hand the button decides.
    if (isAutoFire && currentWeaponType == WeaponType::NormalGun) isFiring = true;
    if (!isFiring) return;
    const float t = static_cast<float>(engine::Time::time);
    // An enemy that died or was put away inside the sensor sends no exit:
    // without this the knife keeps swinging at nobody and the gun waits.
    std::erase_if(nearbyEnemies, [](const engine::Ref<BaseUnit>& u) {
        return !u || u->isDead || !u->gameObject()->activeInHierarchy();
    });
    // Needs isFiring like the gun does: an enemy close by turns the shot into a strike but doesn't
    // start one. While the melee interval still runs, this is skipped and the gun goes on firing.
    if (!nearbyEnemies.empty() && meleeWeapon && meleeAttackRate < t - lastTimeMeleeAttack) {
        SwitchWeapon(WeaponType::MeleeWeapon);
        LookStraight();
    }
    const bool melee = currentWeaponType == WeaponType::MeleeWeapon;
    // Gun and melee keep separate clocks, so a strike doesn't delay the next shot.
    const float last = melee ? lastTimeMeleeAttack : lastTimeShoot;
    // stats.AttackRate() is a wait in seconds. At 0.2 with the last shot at 10.0, time 10.15 is
    // too early and 10.25 fires.
    if (!(stats.AttackRate() < t - last)) return;
    PlayAnimationAttack();
    if (melee) {
        // No damage yet: it is dealt when the animation reaches its strike event, in
        // HandleAnimationEvent.
        lastTimeMeleeAttack = t;
        return;
    }
    if (!IsGunInHand()) return;
    lastTimeShoot = t;
    ++shotCount_;
    if (BaseGun* gun = GunInHand()) {
        gun->Attack(GetGunAttackData());
        if (currentWeaponType != WeaponType::NormalGun) HudGunText();
    }
}

void Dudod::PlayAnimationAttack() {
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    if (currentWeaponType == WeaponType::MeleeWeapon) {
        if (flagMeleeAttack) return;
        // The flag and the clip name are set before SetAnimation, because HandleAnimationStart
        // tests both and may be called from inside it.
        flagMeleeAttack = true;
        if (meleeWeapon) {
            switch (meleeWeapon->type) {
                case MeleeWeaponType::Pan: meleeAttack = pan; break;
                case MeleeWeaponType::Guitar: meleeAttack = guitar; break;
                default: meleeAttack = knife; break;
            }
        }
        if (anim) anim->SetAnimation(1, meleeAttack, false);
        return;
    }
    if (!anim) return;
    int track = 0;
    // A standing hero shoots with the whole body on track 0. In any other state the shot goes on
    // track 1, so that running, crouching or jumping continues beneath it.
    if (state != PlayerState::Idle) {
        if (flagThrowGrenade) return;
        track = 1;
    }
    anim->SetAnimation(track, shoot, false);
    // Queues an empty animation behind the shot, so the track lets go of the pose when no further
    // shot follows.
    anim->AddEmptyAnimation(track, 0.5f, 0.1f);
}

void Dudod::TrySwitchGun() {
    if (isUsingNormalGun) {
        // A picked-up gun goes before the special gun, in the same order as ChosenGun. With
        // neither, nothing is switched and he keeps the normal gun.
        if (dropGun)
            SwitchWeapon(WeaponType::DropGun);
        else if (specialGun)
            SwitchWeapon(WeaponType::SpecialGun);
        isFiring = isFireButtonHeld_;
    } else {
        SwitchWeapon(WeaponType::NormalGun);
    }
    SoundManager* sound = SoundManager::Instance();
    if (soundChangeWeapon && sound) sound->PlaySfx(soundChangeWeapon);
}

void Dudod::OnToggleAutoFire() {
    isAutoFire = !isAutoFire;
    // Turning auto fire off has to stop the fire it started, since no release of the button will
    // come for it.
    if (!isAutoFire) isFiring = false;
    GameData::isAutoFire = isAutoFire;
}

void Dudod::TryThrowGrenade() {
    // The flag closes the gap that the cooldown leaves: the cooldown starts when the grenade
    // leaves the hand, and until then a second tap would restart the throw.
    if (isCooldownGrenade || numberOfGrenade <= 0 || flagThrowGrenade) return;
    // A throw cuts a melee strike short, because both play on track 1. With the flag cleared, the
    // strike's handlers ignore whatever is left of it.
    flagMeleeAttack = false;
    flagThrowGrenade = true;
    PlayAnimationThrow();
    EventDispatcher::Instance()->PostEvent(EventID::UseGrenade, this);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx("sfx_throw_grenade");
}

void Dudod::PlayAnimationThrow() {
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    if (!anim) return;
    auto entry = anim->SetAnimation(1, throwGrenade, false);
    entry->timeScale = 1.5f;
}

void Dudod::ReleaseGrenade() {
    float cooldown = 0;
    {
        if (BaseGrenade* grenade = BaseGrenade::Create(grenadePrefab)) {
            grenade->Init(grenadeLevel);
            engine::Vector2 force{throwGrenadeDirection.x * throwForceValue, throwGrenadeDirection.y * throwForceValue};
            // The throw direction is stored for a hero facing right. A force of (3, 4) becomes
            // (-3, 4) when he faces left.
            if (!IsFacingRight()) force.x = -force.x;
            engine::Transform* point = throwGrenadePoint ? throwGrenadePoint.get() : transform();
            engine::Transform* parent =
                Live<PoolingController>() ? Live<PoolingController>()->groupGrenade.get() : nullptr;
            grenade->Active(GetGrenadeAttackData(grenade), point->position(), force, parent);
            if (grenade->baseStats) cooldown = grenade->baseStats->Cooldown();
        }
    }
    ++grenadesThrown_;
    --numberOfGrenade;
    // After the last grenade the button goes off and no cooldown is started. OnUseSupportGrenade
    // turns it on again when more are added.
    if (numberOfGrenade <= 0) {
        HudGrenadeButton(false);
    } else {
        StartCoroutine(CoroutineCooldownGrenade(cooldown));
    }
    HudGrenadeText();
    // Committed with the battle's end (or the engine's pause and quit), not at each throw.
    if (const std::optional<int> grenadeId = BattleFlow::Equipment().grenadeId) Wallet::TryUseGrenade(*grenadeId, 1);
}

engine::Coroutine Dudod::CoroutineCooldownGrenade(float cooldown) {
    isCooldownGrenade = true;
    HudGrenadeCooldown(false, 0, cooldown);
    float count = 0;
    while (isCooldownGrenade) {
        co_await engine::NextFrame{};
        count += engine::Time::deltaTime;
        // The flag is both the loop's condition and the lock that TryThrowGrenade reads, so the
        // throw is free on the frame the count reaches the cooldown.
        isCooldownGrenade = count < cooldown;
        // With a cooldown of 4 and 1 second counted, the fill is 0.25 and 3.0 seconds are shown. A
        // cooldown of 0 gives a full ring instead of a division by zero, and the loop ends after
        // one frame.
        const float fill = cooldown > 0 ? std::clamp(count / cooldown, 0.0f, 1.0f) : 1.0f;
        HudGrenadeCooldown(false, fill, cooldown - count);
    }
    HudGrenadeCooldown(true, 1, 0);
}

void Dudod::DealMeleeWeaponDamage() {
    // Works on the list copied when the strike began. A hit that kills may change nearbyEnemies,
    // and that must not disturb this loop; victims destroyed since then read as null and are
    // skipped.
    for (const auto& ref : meleeWeaponVictims) {
        BaseUnit* victim = ref.get();
        if (!victim) continue;
        engine::Transform* root = victim->transform()->root();
        if (!root || !root->gameObject()->CompareTag("Enemy")) continue;
        // The attack data is made anew for each victim, so each one gets its own roll for a
        // critical hit.
        victim->TakeDamage(GetMeleeWeaponAttackData());
    }
}

void Dudod::OnEnemyEnterNearby(BaseUnit* unit) {
    if (!unit) return;
    // A unit with several colliders can enter more than once. Keeping one entry per unit stops a
    // strike from hitting it twice.
    for (const auto& ref : nearbyEnemies)
        if (ref.get() == unit) return;
    nearbyEnemies.emplace_back(unit);
}

void Dudod::OnEnemyExitNearby(BaseUnit* unit) {
    for (auto it = nearbyEnemies.begin(); it != nearbyEnemies.end(); ++it) {
        if (it->get() == unit) {
            nearbyEnemies.erase(it);
            return;
        }
    }
}

AttackData Dudod::GetGunAttackData() {
    // The rate is a percentage: 20 makes a roll of up to 0.2 critical. The bonus is one too, so
    // damage 100 with a bonus of 50 becomes 150. The roll is made per call, once for each shot.
    const bool critical = engine::Random::Value() <= stats.criticalRate / 100.0f;
    float damage = stats.damage;
    int gunId = -1;
    if (BaseGun* gun = GunInHand()) {
        gunId = gun->id;
        if (critical) damage *= 1 + (gun->baseStats ? gun->baseStats->CriticalDamageBonus() : 0.0f) / 100.0f;
    }
    // A picked-up gun is reported as SpecialGun, since isUsingNormalGun is false for both. Its
    // kills therefore count in the special-gun combo in OnKillUnit; gunId still tells the two
    // apart.
    return AttackData(this, damage, 0, critical, isUsingNormalGun ? WeaponType::NormalGun : WeaponType::SpecialGun,
                      gunId);
}

AttackData Dudod::GetMeleeWeaponAttackData() {
    const bool critical = engine::Random::Value() <= stats.criticalRate / 100.0f;
    float damage = stats.damage;
    int weaponId = -1;
    if (BaseMeleeWeapon* melee = meleeWeapon.get()) {
        weaponId = melee->id;
        if (critical) damage *= 1 + (melee->baseStats ? melee->baseStats->CriticalDamageBonus() : 0.0f) / 100.0f;
    }
    return AttackData(this, damage, 0, critical, WeaponType::MeleeWeapon, weaponId);
}

AttackData Dudod::GetGrenadeAttackData(BaseGrenade* grenade) {
    float damage = 0;
    float radius = 0;
    if (grenade && grenade->baseStats) {
        damage = grenade->baseStats->Damage();
        radius = grenade->baseStats->Radius();
    }
    // A grenade's damage comes from its own asset and not from stats, so the booster has to be
    // applied here: 200 becomes 230.
    if (isDamageBuffed) damage *= 1.15f;
    return AttackData(this, damage, radius, false, WeaponType::Grenade, -1);
}

AttackData Dudod::GetCurentAttackData() {
    // A plain hit without a critical roll and without a weapon id, for callers that need the
    // hero's damage as it stands.
    return AttackData(this, stats.damage, 0, false, isUsingNormalGun ? WeaponType::NormalGun : WeaponType::SpecialGun,
                      -1);
}

void Dudod::GetGunDrop(int gunId) {
    if (!GameData::staticGunData || !GameData::staticGunData->ContainsKey(gunId)) {
        DebugCustom::Log("Invalid gun id=" + std::to_string(gunId));
        return;
    }
    if (dropGun && dropGun->id == gunId) {
        // Picking up the same gun again just refills it; the one he carries stays, and so does
        // whatever he has in hand.
        if (auto asset = GameData::staticGunData->GetBaseStats(gunId, 1)) dropGun->ammo = asset->Ammo();
        HudSwitchGunButton(true);
        return;
    }
    engine::GameObject* obj = GameResourcesUtils::GetGunPrefab(gunId).Instantiate();
    BaseGun* gun = obj ? obj->GetComponent<BaseGun>() : nullptr;
    if (!gun) {
        if (obj) engine::GameObject::Destroy(obj);
        DebugCustom::LogError("[Dudod] No gun template for id=" + std::to_string(gunId));
        return;
    }
    obj->transform()->SetParent(groupWeapon ? groupWeapon.get() : transform(), false);
    obj->AddComponent<engine::BoneFollower>()->Set(skeletonAnimation.get(), equipGunBoneName);
    if (dropGun) {
        // The old gun is about to be destroyed, so it must not remain as currentWeapon, which
        // SwitchWeapon would try to switch off. A different weapon in hand stays there for
        // SwitchWeapon to put away.
        if (currentWeaponType == WeaponType::DropGun) currentWeapon.reset();
        engine::GameObject::Destroy(dropGun->gameObject());
        // If the type stayed DropGun, SwitchWeapon would take the new gun for the one in hand and
        // return early.
        currentWeaponType = WeaponType::None;
        dropGun.reset();
    }
    dropGun = gun;
    obj->name = gun->equipmentName;
    // A picked-up gun is used at level 1, whatever level the player has for that id, and its ammo
    // is taken from the level 1 asset to match.
    gun->Init(1);
    if (auto asset = GameData::staticGunData->GetBaseStats(gunId, 1)) gun->ammo = asset->Ammo();
    obj->SetActive(false);
    SwitchWeapon(WeaponType::DropGun);
    HudSwitchGunButton(true);
}

void Dudod::UnequipGunDrop() {
    if (dropGun) {
        dropGun->gameObject()->SetActive(false);
        dropGun.reset();
        // With a special gun there is still something to switch to, so the button stays on.
        if (!specialGun) HudSwitchGunButton(false);
    }
    SwitchWeapon(WeaponType::NormalGun);
}

void Dudod::OnSpecialGunOutOfAmmo() {
    // The two guns end differently: an empty picked-up gun is given up, while the special gun
    // stays in its slot and can be chosen again.
    if (currentWeaponType == WeaponType::DropGun)
        UnequipGunDrop();
    else if (currentWeaponType == WeaponType::SpecialGun)
        SwitchWeapon(WeaponType::NormalGun);
    else
        DebugCustom::Log("Current weapon is NORMAL GUN");
}

void Dudod::OnOutGamePlay() {
    BaseGun* gun = specialGun.get();
    ::UserProfile* profile = ProfileManager::UserProfile();
    // Concerns the special gun alone. The ammo of a picked-up gun is not kept, and without a
    // loaded profile there is nowhere to write.
    if (!gun || !profile || !GameData::playerGuns) return;
    const int gunId = BattleFlow::Equipment().gunSpecialId.value_or(-1);
    // Pause, quit and destruction can follow one another. An unchanged count returns here, so the
    // same value isn't committed again.
    if (GameData::playerGuns->GetGunAmmo(gunId) == gun->ammo) return;
    GameData::playerGuns->SetGunAmmo(gunId, gun->ammo);
    PlayerData::Commit("special gun ammo kept");
}

void Dudod::OnApplicationPause(bool paused) {
    // Stops the fire on leaving and on coming back, because a button released while the game was
    // away may send no event.
    isFiring = false;
    if (paused) OnOutGamePlay();
}

void Dudod::OnApplicationQuit() { OnOutGamePlay(); }

void Dudod::OnDestroy() {
    OnOutGamePlay();
    const engine::Vector3 p = transform()->position();
    // Indexed by the value of PlayerState, so the names must keep the order of that enum, and a
    // new state needs a name here.
    static const char* const kStateNames[] = {"Idle", "Move", "Crouch", "Jump", "Die"};
    DebugCustom::Log(TextFormat::Format(
        "[Dudod] summary state={0} x={1:f2} y={2:f2} grounded={3} hp={4:f0}/{5:f0} shots={6} grenades thrown={7} "
        "grenades left={8} dead={9} revives={10}",
        kStateNames[static_cast<int>(state)], p.x, p.y, isGrounded, stats.hp, stats.maxHp, shotCount_, grenadesThrown_,
        numberOfGrenade, isDead, countRevive));
}

// ---------------------------------------------------------------- animation callbacks

void Dudod::HandleAnimationStart(engine::TrackEntry* entry) {
    // The flag separates a strike started by PlayAnimationAttack from any other clip that happens
    // to start under the same name.
    if (!entry || entry->animationName() != meleeAttack || !flagMeleeAttack) return;
    // Victims are fixed at the start of the swing: an enemy who steps back before the strike event
    // is still hit, and one who arrives during the swing isn't.
    meleeWeaponVictims = nearbyEnemies;
    if (BaseMeleeWeapon* melee = meleeWeapon.get()) {
        melee->PlaySoundAttack();
        melee->ActiveEffect(true);
    }
}

void Dudod::HandleAnimationEvent(engine::TrackEntry* entry, const engine::SkeletonEvent& e) {
    if (e.name == eventMeleeAttack)
        DealMeleeWeaponDamage();
    else if (e.name == eventThrowGrenade)
        ReleaseGrenade();
}

void Dudod::HandleAnimationCompleted(engine::TrackEntry* entry) {
    if (!entry) return;
    const std::string& name = entry->animationName();
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    if (flagMeleeAttack && name == meleeAttack && entry->trackIndex() == 1) {
        flagMeleeAttack = false;
        if (anim) anim->SetEmptyAnimation(1, 0);
        if (meleeWeapon) meleeWeapon->ActiveEffect(false);
        // Brings back the gun he used before the strike, in the order of ChosenGun. SwitchWeapon
        // reloads the stats, so gun damage and rate return with it.
        if (isUsingNormalGun)
            SwitchWeapon(WeaponType::NormalGun);
        else if (dropGun)
            SwitchWeapon(WeaponType::DropGun);
        else
            SwitchWeapon(WeaponType::SpecialGun);
    } else if (name == throwGrenade && entry->trackIndex() == 1) {
        flagThrowGrenade = false;
        if (anim) anim->SetEmptyAnimation(1, 0);
    } else if (name == fallBackward) {
        StopMoving();
        if (engine::Rigidbody2D* body = rigid.get()) body->SetAngularDrag(0);
    } else if (IsDeathAnimation(name) && isDead && state == PlayerState::Die) {
        AfterDeathAnimation();
    } else if (name == victory && !flagAnimVictory && victoryShown_) {
        // The victory pose loops and completes again on each round. The flag lets the first round
        // through, so the events and the delayed end are started once.
        flagAnimVictory = true;
        if (countRevive <= 0) EventDispatcher::Instance()->PostEvent(EventID::CompleteStageWithoutReviving, this);
        HudAlarm(false);
        // A delayed call: it runs although the hero's per-frame work is off.
        Invoke("GameEndWin", kVictoryEndWait, [] {
            if (GameController* live = Live<GameController>()) live->PostGameEnd(true);
        });
    }
}

// ---------------------------------------------------------------- damage

void Dudod::TakeDamage(const AttackData& attackData) {
    // A hit that lands after its attacker died does nothing. The overload below has no attacker
    // and leaves that test out.
    if (isDead || attackData.IsAttackerDead()) return;
    if (isImmortal) {
        ShowText("BLOCK", kYellow);
        return;
    }
    ShowTextDamageTaken(attackData);
    ApplyDamage(attackData.damage, true);
}

void Dudod::TakeDamage(float damage) {
    if (isDead) return;
    if (isImmortal) {
        ShowText("BLOCK", kYellow);
        return;
    }
    ShowTextDamageTaken(damage);
    ApplyDamage(damage, false);
}

void Dudod::ApplyDamage(float damage, bool withAlarm) {
    EffectTakeDamage();
    stats.AdjustStats(-damage, StatsType::Hp);
    UpdateHealthBar(false);
    // Hits from attackers can start the low-hp alarm; plain damage and the fall pass false.
    // Starting it before Die is harmless to the order, as Die doesn't read it.
    if (withAlarm && HpPercent() < kLowHpAlarm) ActiveSoundLowHp(true);
    if (stats.hp <= 0) Die();
}

void Dudod::EffectTakeDamage() {
    // A hit during a running blink starts no second tween, because two of them would write the
    // colour against each other. The flag is released when the colour is back to white.
    if (!isBlinkingEffect) {
        isBlinkingEffect = true;
        engine::Tween::Float(this, 1, 0, 0.1f, [this](float v) { ColorSetter(v); }).OnComplete([this] {
            ChangeColorToDefault();
        });
    }
    HudTakeDamageFlash();
}

void Dudod::ColorSetter(float value) {
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    if (!anim) return;
    engine::Color c = anim->color();
    // Lowering green and blue from 1 to 0 leaves red, so he flushes red. Alpha isn't touched,
    // since CoroutineImmortal blinks with it.
    c.g = value;
    c.b = value;
    anim->SetColor(c);
}

void Dudod::ChangeColorToDefault() {
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetColor(engine::Color::White());
    isBlinkingEffect = false;
}

void Dudod::UpdateHealthBar(bool) {
    HudUpdateHp();
    if (engine::SpriteRenderer* bar = healthBar.get()) {
        engine::Vector3 s = bar->transform()->localScale();
        // healthBarSizeX is the scale of a full bar: at 1.5 and half the hp the bar is 0.75 wide.
        s.x = healthBarSizeX * HpPercent();
        bar->transform()->SetLocalScale(s);
    }
}

void Dudod::ActiveSoundLowHp(bool isActive) {
    lowHpAlarm_ = isActive;
    if (engine::AudioSource* source = audioSource.get()) {
        if (isActive) {
            // An empty clip name means that the alarm isn't playing yet. Repeated calls during low
            // hp thus don't restart the loop, and switching off clears the clip so that the next
            // alarm can start.
            if (source->clipName().empty() && soundLowHp) {
                source->SetClip(soundLowHp);
                source->SetLoop(true);
                source->Play();
            }
        } else {
            source->Stop();
            source->SetClip(nullptr);
        }
    }
    HudAlarm(isActive);
}

void Dudod::GetStun(float duration) {
    isStun = true;
    if (effectStun) effectStun->SetActive(true);
    StopMoving();
    if (engine::Rigidbody2D* body = rigid.get()) {
        body->SetAngularDrag(0);
        body->SetVelocity({0, 0});
    }
    Invoke("StunEnd", duration, [this] {
        isStun = false;
        if (effectStun) effectStun->SetActive(false);
        if (engine::Rigidbody2D* body = rigid.get()) body->SetAngularDrag(0.05f);
    });
}

void Dudod::FallBackward(float duration) {
    isKnockBack = true;
    engine::Rigidbody2D* body = rigid.get();
    if (body) {
        // AvoidSlideOnInclinedPlane may have frozen X while he stood still, and the push would
        // then have no effect.
        body->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
        // The push goes against his facing: to the left when he looks right.
        body->AddForce({IsFacingRight() ? -fallForceValue : fallForceValue, 0}, engine::ForceMode2D::Impulse);
    }
    PlayAnimationFallbackward();
    // The fall clip is shown without the gun. The timer asks ChosenGun again, as the chosen gun
    // may have changed by then.
    if (BaseGun* gun = ChosenGun()) gun->gameObject()->SetActive(false);
    Invoke("FallBackwardEnd", duration, [this] {
        isKnockBack = false;
        PlayAnimationIdle();
        if (engine::Rigidbody2D* b = rigid.get()) b->SetAngularDrag(0.05f);
        if (BaseGun* gun = ChosenGun()) gun->gameObject()->SetActive(true);
    });
}

void Dudod::PlayAnimationFallbackward() {
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimation(0, fallBackward, false);
}

// ---------------------------------------------------------------- death and revive

void Dudod::Die() {
    BaseUnit::Die();
    if (CameraFollow* camera = Live<CameraFollow>()) {
        if (SlowMotion* slow = camera->slowMotion.get()) slow->Show(kDeathSlowMotion);
        camera->SetGrayScaleEffect(true);
    }
    GameController* controller = Live<GameController>();
    if (controller) {
        // The battle halts before his own behaviour is switched off, so no unit keeps acting
        // during the death animation and the save-me offer.
        controller->SetIsPaused(true);
        controller->SetActiveAllUnits(false);
    }
    SetBehaviourActive(false);
    lastDiePosition = Pos2(transform());
    // Starts one of the death clips, and its completion leads to AfterDeathAnimation. The state
    // stays Die until Revive sets it to Idle.
    SwitchState(PlayerState::Die);
    EventDispatcher::Instance()->PostEvent(EventID::PlayerDie, this);
}

void Dudod::AfterDeathAnimation() {
    GameController* controller = Live<GameController>();
    // A won stage keeps its result: no save-me and no loss after FinishStage.
    if (controller && controller->IsStageFinished()) return;
    // One revive is offered in the campaign. After it countRevive is 1, so the next death ends the
    // battle, as any death does in the other modes.
    if (GameData::mode == GameMode::Campaign && countRevive <= 0) {
        // How far he got: the map's share from the spawn point to its end.
        const ICampaignMap* map = controller ? controller->CampaignMap() : nullptr;
        HudOpenSaveMe(map ? map->GetStageProgress(lastDiePosition.x) : 0);
        return;
    }
    if (controller)
        controller->PostGameEnd(false);
    else
        EventDispatcher::Instance()->PostEvent(EventID::GameEnd, this, false);
}

void Dudod::OnReviveByGem() {
    // Counted before the revive. The count blocks a second offer and withholds
    // CompleteStageWithoutReviving on a win.
    ++countRevive;
    Revive(0.5f, lastDiePosition);
    if (CameraFollow* live = Live<CameraFollow>()) live->ResetCameraToPlayer();
}

void Dudod::OnReviveByAds() {
    ++countRevive;
    Revive(0.3f, lastDiePosition);
    if (CameraFollow* live = Live<CameraFollow>()) live->ResetCameraToPlayer();
}

void Dudod::Revive(float hpPercent, engine::Vector2 position) {
    Renew();
    SwitchState(PlayerState::Idle);
    // Makes the switch below go through even if he died with the normal gun in hand; its
    // ReloadStats is what answers the isRenew set by Renew.
    currentWeaponType = WeaponType::None;
    SwitchWeapon(WeaponType::NormalGun);
    // Still None means that there is no normal gun, and the stats have to be rebuilt without one.
    if (currentWeaponType == WeaponType::None) ReloadStats();
    // Follows the reload, which fills hp to the maximum. With maxHp 1000 and 0.3 he gets up with
    // 300; set any earlier, the value would be overwritten.
    stats.hp = stats.maxHp * hpPercent;
    UpdateHealthBar(false);
    ActiveSoundLowHp(HpPercent() < kLowHpAlarm);
    transform()->SetPosition({position.x, position.y, 0});
    // Moved to solid ground first and simulated afterwards, so the body doesn't resume its fall at
    // the old place.
    if (engine::Rigidbody2D* body = rigid.get(); body && heldAfterFall) body->SetSimulated(true);
    heldAfterFall = false;
    isFiring = false;
    if (engine::BoxCollider2D* box = colliderBody.get()) {
        box->SetEnabled(false);
        box->SetEnabled(true);
    }
    ShowText(TextFormat::Format("+{0}% HP", engine::Mathf::RoundToInt(hpPercent * 100)), kGreen);
    if (GameController* live = Live<GameController>()) live->SetIsPaused(false);
    if (soundRevive) PlaySound(soundRevive);
    GameData::isUseRevive = true;
    // Has to come after Renew, which clears isImmortal.
    StartCoroutine(CoroutineImmortal(GetReviveImmortalDuration()));
}

float Dudod::GetReviveImmortalDuration() { return defaultReviveImmortalTime; }

engine::Coroutine Dudod::CoroutineImmortal(float duration) {
    isImmortal = true;
    if (effectImmortal) effectImmortal->SetActive(true);
    float timer = 0;
    while (timer < duration) {
        // Time is counted in blink steps, so the duration is rounded up to a multiple of 0.2
        // seconds: 0.5 takes three steps, with alpha 0.5, 1 and 0.5.
        timer += 0.2f;
        if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) {
            engine::Color c = anim->color();
            c.a = c.a == 1 ? 0.5f : 1.0f;
            anim->SetColor(c);
        }
        co_await engine::WaitForSeconds{0.2f};
    }
    // A won stage stays immortal to its end.
    if (!Live<GameController>() || !Live<GameController>()->IsStageFinished()) isImmortal = false;
    if (effectImmortal) effectImmortal->SetActive(false);
    // An odd number of steps ends at half alpha, so the colour is set back to opaque white.
    ChangeColorToDefault();
}

// ---------------------------------------------------------------- healing, drops, kills

void Dudod::RestoreHP(float value, bool isFromItemDrop) {
    // An item's own value isn't used: it heals half of what is missing, but at least 500. With
    // maxHp 3000 and hp 1000 that is 1000; with hp 2800 it is 500, and the next line stops at
    // 3000.
    if (isFromItemDrop) value = std::max((stats.maxHp - stats.hp) * 0.5f, 500.0f);
    stats.hp = std::min(stats.hp + value, stats.maxHp);
    UpdateHealthBar(false);
    ActiveSoundLowHp(HpPercent() < kLowHpAlarm);
    if (effectRestoreHP) effectRestoreHP->Play();
    ShowText(TextFormat::Format("+{0} HP", engine::Mathf::RoundToInt(value * 10)), kGreen);
    if (soundRevive) PlaySound(soundRevive);
}

void Dudod::RestoreFullHp() { RestoreHP(stats.maxHp - stats.hp, false); }

void Dudod::OnGetItemDrop(const ItemDropData& data) {
    const int type = static_cast<int>(data.type);
    if (data.type == ItemDropType::Health) {
        RestoreHP(data.value, true);
    } else if (data.type == ItemDropType::Coin) {
        ShowText(TextFormat::Format("+{0}", data.value), kYellow);
    } else if (type >= static_cast<int>(ItemDropType::GunSpread) && type <= static_cast<int>(ItemDropType::GunFlame)) {
        // Adding 97 turns the drop's type into a gun id, so the gun entries of ItemDropType must
        // stay in one run and in the order of the gun ids. GetGunDrop rejects ids it has no data
        // for.
        EventDispatcher::Instance()->PostEvent(EventID::GetGunDrop, this, type + 97);
    }
    if (soundGetItemDrop) PlaySound(soundGetItemDrop);
}

void Dudod::OnKillUnit(const UnitDieData& data) {
    BaseUnit* unit = data.unit;
    // Bosses and deaths without attack data leave the combo as it is: they neither add to it nor
    // end it.
    if ((unit && (unit->IsMiniBoss() || unit->IsFinalBoss())) || !data.attackData) return;
    EventDispatcher* bus = EventDispatcher::Instance();
    ++countComboKill;
    bus->PostEvent(EventID::GetComboKill, this, countComboKill);
    const AttackData& hit = *data.attackData;
    if (hit.weapon == WeaponType::SpecialGun) {
        ++countComboKillBySpecialGun;
        bus->PostEvent(EventID::GetComboKillBySpecialGun, this, countComboKillBySpecialGun);
        bus->PostEvent(EventID::KillEnemyBySpecialGun, this);
    } else {
        // The special-gun count is a run of kills in a row, so a kill with another weapon ends it.
        // The general combo goes on until its time runs out.
        countComboKillBySpecialGun = 0;
    }
    if (hit.weapon == WeaponType::MeleeWeapon) {
        // Id 600 is the melee weapon a hero gets by default in InitWeapons; kills with the others
        // play no sound here, but post the same event.
        if (hit.weaponId == 600 && soundKnifeKill) PlaySound(soundKnifeKill);
        bus->PostEvent(EventID::KillEnemyByKnife, this);
        if (meleeWeapon && unit) {
            engine::Vector3 p = unit->transform()->position();
            p.y += 2;
            meleeWeapon->SpawnEffectText({p.x, p.y}, nullptr);
        }
    } else if (hit.weapon == WeaponType::Grenade) {
        if (soundGrenadeKill) PlaySound(soundGrenadeKill);
        bus->PostEvent(EventID::KillEnemyByGrenade, this);
    }
}

void Dudod::OnTimeOutComboKill() { countComboKill = countComboKillBySpecialGun = 0; }

// ---------------------------------------------------------------- stats and modifiers

void Dudod::ReloadStats() {
    // Starts from the base values each time, so nothing adds up over repeated weapon switches. The
    // order matters: weapon options first, then boosters that take a share of the result, then
    // modifiers.
    stats.ResetToBaseStats();
    if (BaseWeapon* weapon = currentWeapon.get()) weapon->ApplyOptions(this);
    CalculateBaseStatsIncrease();
    if (isRenew) {
        isRenew = false;
        // Filled before the modifiers, so one that raises MaxHp lifts the limit and leaves hp
        // where it is.
        stats.hp = stats.maxHp;
    }
    ApplyModifier();
}

void Dudod::CalculateBaseStatsIncrease() {
    // Survival has its boosters from OnUseSupportBooster as modifiers. Returning before the flags
    // are cleared keeps those it set until the wave ends.
    if (GameData::mode == GameMode::Survival) return;
    GameData::isAutoCollectCoin = false;
    isDamageBuffed = isCriticalBuffed = isSpeedBuffed = false;
    if (!GameData::selectingBoosters) return;
    for (BoosterType booster : *GameData::selectingBoosters) {
        switch (booster) {
            case BoosterType::Damage:
                isDamageBuffed = true;
                // Ten percent of the damage including the weapon's options: 200 becomes 220. Speed
                // below takes its share from the hero's asset instead.
                stats.AdjustStats(0.1f * stats.damage, StatsType::Damage);
                break;
            case BoosterType::CoinMagnet: GameData::isAutoCollectCoin = true; break;
            case BoosterType::Speed:
                isSpeedBuffed = true;
                if (baseStats) stats.AdjustStats(0.1f * baseStats->MoveSpeed(), StatsType::MoveSpeed);
                break;
            case BoosterType::Critical:
                isCriticalBuffed = true;
                stats.AdjustStats(0.1f * stats.criticalRate, StatsType::CriticalRate);
                break;
            default: break;
        }
    }
}

void Dudod::AddModifier(const ModifierData& modifier) { listModifier.push_back(modifier); }

void Dudod::RemoveModifier(const ModifierData& modifier) {
    auto it = std::find(listModifier.begin(), listModifier.end(), modifier);
    // Removes one entry at most, so two equal modifiers need two calls.
    if (it != listModifier.end()) listModifier.erase(it);
}

void Dudod::ApplyModifier() {
    for (const ModifierData& m : listModifier) {
        // Current hp isn't a stat to rebuild: a modifier on it would heal or hurt him at each
        // weapon switch.
        if (m.stats == StatsType::Hp) continue;
        float amount = m.value;
        if (m.type == ModifierType::AddPercentBase) {
            float reference = 0;
            switch (m.stats) {
                case StatsType::MaxHp: reference = baseStats ? baseStats->HP() : 0; break;
                case StatsType::MoveSpeed: reference = baseStats ? baseStats->MoveSpeed() : 0; break;
                // Takes the running value, so equal modifiers build on each other: damage 100 with
                // 0.15 twice gives 115 and then 132.25. MaxHp and MoveSpeed refer to the asset and
                // add up plainly.
                default: reference = stats.Get(m.stats); break;
            }
            amount = m.value * reference;
        }
        stats.AdjustStats(amount, m.stats);
    }
}

// ---------------------------------------------------------------- boosters and support

void Dudod::OnUseSupportBooster(BoosterType type) {
    DebugCustom::Log(std::string("Use support item booster ") + EnumToName(type));
    GameData::survivalUsingBooster = type;
    HudActiveBoosters();
    // Outside Survival the reload below sets these flags again from the selected boosters.
    isDamageBuffed = isCriticalBuffed = isSpeedBuffed = false;
    if (GameData::mode == GameMode::Survival) {
        switch (type) {
            case BoosterType::Damage:
                isDamageBuffed = true;
                AddModifier({StatsType::Damage, ModifierType::AddPercentBase, 0.15f});
                break;
            case BoosterType::Critical:
                isCriticalBuffed = true;
                AddModifier({StatsType::CriticalRate, ModifierType::AddPercentBase, 0.1f});
                break;
            case BoosterType::Speed:
                isSpeedBuffed = true;
                AddModifier({StatsType::MoveSpeed, ModifierType::AddPercentBase, 0.2f});
                break;
            default: break;
        }
    }
    ReloadStats();
}

void Dudod::OnCompleteSurvivalWave() {
    if (isDamageBuffed) {
        isDamageBuffed = false;
        // Modifiers are found by equality, so the stat, type and value here must match what
        // OnUseSupportBooster adds. A change on one side alone would leave the booster in the
        // list.
        RemoveModifier({StatsType::Damage, ModifierType::AddPercentBase, 0.15f});
    }
    if (isCriticalBuffed) {
        isCriticalBuffed = false;
        RemoveModifier({StatsType::CriticalRate, ModifierType::AddPercentBase, 0.1f});
    }
    if (isSpeedBuffed) {
        isSpeedBuffed = false;
        RemoveModifier({StatsType::MoveSpeed, ModifierType::AddPercentBase, 0.2f});
    }
    // Taking a modifier from the list changes no stat by itself; the rebuild makes the loss take
    // effect.
    ReloadStats();
    GameData::survivalUsingBooster = BoosterType::None;
    HudActiveBoosters();
}

void Dudod::OnUseSupportHP() {
    DebugCustom::Log("Use support item HP");
    RestoreFullHp();
}

void Dudod::OnUseSupportGrenade(int quantity) {
    DebugCustom::Log("Use support item grenades");
    // The button went off with the last grenade, so it is turned on before the count rises above
    // zero.
    if (quantity > 0 && numberOfGrenade <= 0) HudGrenadeButton(true);
    numberOfGrenade += quantity;
    HudGrenadeText();
}

void Dudod::OnUseSupportBomb() { DebugCustom::Log("Use support item bomb"); }

void Dudod::OnActiveSkill() {
    BaseSkillTree* tree = skillTree.get();
    if (tree && tree->activeSkill)
        tree->activeSkill->Excute();
    else
        DebugCustom::LogError("Active skill NULL");
}

// ---------------------------------------------------------------- end of a won stage

void Dudod::OnFinishStage(float delayEndGame) {
    // Set at once, so that nothing can kill him during the delay before the victory pose.
    isImmortal = true;
    Invoke("Victory", delayEndGame, [this] {
        // A hero who died before the stage was won lies still; the battle
        // ends as a win without the pose.
        if (isDead) {
            if (GameController* live = Live<GameController>()) live->PostGameEnd(true);
            return;
        }
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx("sfx_voice_victory");
        PlayAnimationVictory();
    });
}

void Dudod::PlayAnimationVictory() {
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    // HandleAnimationCompleted ends the battle on this flag, so a victory clip played for another
    // reason wouldn't.
    victoryShown_ = true;
    SetBehaviourActive(false);
    if (anim) {
        // Aim, shot and look-down tracks would otherwise stay on top of the pose, and with his
        // updates off nothing would clear them.
        anim->ClearTracks();
        anim->SetAnimation(0, victory, true);
    } else {
        // Without a skeleton no completion arrives, so the win is timed from here.
        Invoke("GameEndWin", kVictoryEndWait, [] {
            if (GameController* live = Live<GameController>()) live->PostGameEnd(true);
        });
    }
}

// ---------------------------------------------------------------- texts

void Dudod::ShowText(const std::string& content, engine::Color color) {
    if (!EffectController::Exists()) return;
    engine::Transform* parent = Live<PoolingController>() ? Live<PoolingController>()->groupText.get() : nullptr;
    EffectController::Instance()->SpawnTextTMP(Pos2(BodyCenterPoint()), color, content, kTextFontSize, parent);
}

// ---------------------------------------------------------------- HUD

void Dudod::HudUpdateHp() {
    if (UIController* ui = Hud()) ui->UpdatePlayerHpBar(HpPercent());
}

void Dudod::HudGrenadeText() {
    if (UIController* ui = Hud()) ui->UpdateGrenadeText(numberOfGrenade);
}

void Dudod::HudGrenadeButton(bool isActive) {
    if (UIController* ui = Hud()) ui->ActiveButtonGrenade(isActive);
}

void Dudod::HudGrenadeCooldown(bool isReady, float fill, float secondsLeft) {
    UIController* ui = Hud();
    if (!ui) return;
    // Touches the button's state at the start of the cooldown, where the fill is 0, and when it is
    // ready. The calls in between refresh just the ring and the seconds.
    if (isReady || fill == 0) ui->SetCooldownButtonGrenade(isReady);
    if (isReady) return;
    if (engine::Image* image = ui->imageCooldownGrenade.get()) image->fillAmount = fill;
    if (engine::Text* text = ui->textCooldownGrenade.get()) text->SetText(TextFormat::Format("{0:f1}", secondsLeft));
}

void Dudod::HudGunText() {
    if (UIController* ui = Hud())
        if (BaseGun* gun = GunInHand()) ui->UpdateGunTypeText(isUsingNormalGun, gun->ammo);
}

void Dudod::HudSwitchGunButton(bool isActive) {
    if (UIController* ui = Hud()) {
        if (ButtonActionIngame* button = ui->buttonSwitchGun.get()) isActive ? button->Enable() : button->Disable();
    }
}

void Dudod::HudTakeDamageFlash() {
    UIController* ui = Hud();
    engine::GameObject* flash = ui ? ui->takeDamageScreen.get() : nullptr;
    if (!flash) return;
    // Off and on again restarts the flash when a second hit comes while it is still showing.
    flash->SetActive(false);
    flash->SetActive(true);
    Invoke("HideTakeDamageScreen", 0.15f, [] {
        // Looks the HUD up again after the wait instead of keeping the pointer, as the screen may
        // be gone by then.
        UIController* hud = Hud();
        if (engine::GameObject* f = hud ? hud->takeDamageScreen.get() : nullptr) f->SetActive(false);
    });
}

void Dudod::HudAlarm(bool isShown) {
    UIController* ui = Hud();
    if (engine::GameObject* alarm = ui ? ui->alarmRedScreen.get() : nullptr) alarm->SetActive(isShown);
}

void Dudod::HudOpenSaveMe(float progress) {
    ++saveMeOffers_;
    saveMeProgress_ = progress;
    if (UIController* ui = Hud()) {
        if (HudSaveMe* saveMe = ui->hudSaveMe.get()) {
            saveMe->Open(progress);
            return;
        }
    }
    // The revive can still come from the bus (ReviveByGem, ReviveByAds).
    DebugCustom::LogError("[Dudod] No save-me screen in this scene");
}

void Dudod::HudActiveBoosters() {
    if (UIController* ui = Hud()) ui->ActiveBoosters();
}

void Dudod::HudToggleAutoFire() {
    if (UIController* ui = Hud()) {
        ui->ToggleAutoFire();
        return;
    }
    // Without a HUD nobody else passes the toggle on, so it is posted here and reaches
    // OnToggleAutoFire through the bus.
    EventDispatcher::Instance()->PostEvent(EventID::ToggleAutoFire, this);
}
