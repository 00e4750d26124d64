/*
 * Ties together the data and the operations of one controllable unit. DeclareFields binds the
 * stored settings by name, and the fields it leaves out are runtime state that starts from the
 * defaults given here. Guns look back at their holder through the Shooter accessors, which answer
 * straight from that state, so a changed flag is seen at the next query. What the hand holds is
 * kept twice, as a weapon handle and as a WeaponType, and the two must change together.
 */
#pragma once
// The player's soldier on foot: reads the stick and the HUD's action buttons
// (through the bus), walks, jumps, crouches, aims by moving the aim bone,
// carries four weapons (normal gun, special gun, a picked-up gun, the melee
// weapon) and grenades, takes damage, dies into slow motion, is revived
// through the save-me screen and ends a won stage with its victory pose.
//
// The skeleton's callbacks drive the timing: the melee hit, the grenade
// release, the end of a death and of the victory are animation events and
// completions, so the battle keeps its pace headless too.
//
// Freezing the units (death, victory) stops only the per-frame work; the
// routines (grenade cool-down, immortality blink, the victory's wait before
// GameEnd) keep running, and the battle gets exactly one result through
// GameController.
#include <string>
#include <vector>

#include "battle/BaseUnit.h"
#include "battle/ModifierData.h"
#include "battle/Shooter.h"
#include "battle/WeaponType.h"
#include "data/BoosterType.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "player/PlayerState.h"

// These types appear here just as pointers, references and Ref arguments, so their names are
// enough and the weapon and HUD headers stay out of this one. Code that calls into them has to
// include their own headers.
class BaseWeapon;
class BaseGun;
class BaseMeleeWeapon;
class BaseGrenade;
class BaseSkillTree;
class UIController;
struct UnitDieData;

// Two bases, two audiences: the battle handles him as a BaseUnit, while his guns see the narrower
// Shooter side. A pointer to one base is not a pointer to the other, which is why ShooterUnit()
// exists.
class Dudod : public BaseUnit, public Shooter {
public:
    static constexpr float kDeadZone = 0.25f;
    static constexpr float kSteepRatio = 0.5f;
    static constexpr float kDeathSlowMotion = 3.5f;
    static constexpr float kVictoryEndWait = 0.5f;
    static constexpr float kLowHpAlarm = 0.2f;
    // How far below the camera's lowest point a falling hero is lost.
    static constexpr float kFallOutDepth = 3.0f;
    static constexpr int kSandboxGrenades = 5;
    // Body collider: offset y and size y, crouching and standing.
    static constexpr float kCrouchOffsetY = 0.4f, kCrouchSizeY = 0.6f;
    // Taking the offset as the box's centre, the standing box runs from 0.63 - 0.545 = 0.085 up to
    // 1.175, and the crouching one from 0.4 - 0.3 = 0.1 up to 0.7. The lower edge barely moves, so
    // crouching takes height off the top. Change offset and size together, or the feet sink or
    // float.
    static constexpr float kStandOffsetY = 0.63f, kStandSizeY = 1.09f;

    engine::Ref<engine::Transform> spawnCrossBulletPoint;
    engine::Ref<engine::Transform> throwGrenadePoint;
    engine::Ref<engine::Transform> groundCheck;
    engine::Ref<engine::Transform> groupWeapon;
    engine::Ref<engine::Transform> groupTransformFlip;
    engine::Ref<engine::BoxCollider2D> colliderBody;
    engine::Vector2 moveForce{2, 0};
    engine::Vector2 jumpForce{0, 7};
    // Not of unit length: (1, 1) measures about 1.41. Multiplied by a force of 5 without
    // normalising, it gives about 7.07, so editing the direction can also change the strength of
    // the throw.
    engine::Vector2 throwGrenadeDirection{1, 1};
    float throwForceValue = 5;
    float fallForceValue = 3;
    engine::Vector2 lastDiePosition;
    engine::Vector2 lastGroundPosition;
    // The position alone can't show whether it was ever set, since its starting value may be a
    // real place in the map. Test this flag before relying on lastGroundPosition.
    bool hasGroundPosition = false;
    bool heldAfterFall = false;  // the body stopped where he fell out, until a revive
    engine::Ref<engine::Transform> straightAimPoint, upAimPoint, downAimPoint, crouchAimPoint;
    engine::Ref<BaseWeapon> currentWeapon;
    // Must agree with currentWeapon. IsMeleeInHand() decides by this type while CurrentWeapon()
    // returns the handle, so updating just one makes the two give different answers.
    WeaponType currentWeaponType = WeaponType::None;
    // The three gun slots are separate from currentWeapon, so a gun keeps its slot while another
    // weapon is in hand. They are not bound in DeclareFields and have to be filled at run time.
    engine::Ref<BaseGun> normalGun, specialGun, dropGun;
    engine::Ref<BaseMeleeWeapon> meleeWeapon;
    engine::TemplateRef grenadePrefab;  // template of the equipped grenade
    int numberOfGrenade = 0;
    int grenadeLevel = 1;
    float meleeAttackRate = 1;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    engine::Ref<engine::Transform> aimBone;
    std::string crouch = "crouch", move = "run", jump = "jump", lookDown = "aim_down", throwGrenade = "throw",
                victory = "victory", parachute = "parachute", fallBackward = "fall_backward";
    // The name in use now, as are shoot, aim and meleeAttack below; the variants beside them are
    // the choices. Just the variants are bound to stored data, so a stored idleRifle of another
    // name does not reach idle until code copies it over.
    std::string idle = "idle_rifle";
    std::string idleRifle = "idle_rifle", idlePistol = "idle_pistol", idleInJet = "idle_in_jet";
    std::string shoot = "shoot_rifle";
    std::string shootRifle = "shoot_rifle", shootPistol = "shoot_pistol";
    std::string aim = "aim_rifle";
    std::string aimRifle = "aim_rifle", aimPistol = "aim_pistol";
    // Starts equal to the knife variant. Like idle, it has to be reassigned when a melee weapon
    // with another animation is taken.
    std::string meleeAttack = "knife";
    std::string knife = "knife", pan = "pan", guitar = "guitar";
    // A list, because a skeleton may have several deaths. Code that asks whether a death is
    // playing should go through IsDeathAnimation() instead of comparing with one name.
    std::vector<std::string> dieAnimationNames{"die"};
    std::string equipGunBoneName = "gun", equipMeleeWeaponBoneName = "melee", effectWindBoneName = "melee";
    // These must match the event names in the skeleton's data exactly. With a wrong name the
    // animation still plays, but the hit or the grenade release tied to it does not come.
    std::string eventMeleeAttack = "melee_hit", eventThrowGrenade = "grenade_release";
    // Not bound to stored data, so each hero starts with all of these on, and whatever turns one
    // off has to turn it on again.
    bool enableAttack = true, enableMoving = true, enableJumping = true, enableAiming = true, enableCrouching = true,
         enableFlipX = true;
    PlayerState state = PlayerState::Idle;
    // Guns read this too, through IsGrounded(), so a change in when it is set reaches shooting as
    // well as jumping.
    bool isGrounded = false;
    engine::Ref<engine::ParticleSystem> effectDustGround, effectRestoreHP;
    engine::Ref<engine::GameObject> effectStun, effectImmortal;
    engine::TemplateRef skillTreePrefab;
    engine::LayerMask layerMaskCheckObstacle;
    engine::AudioClipPtr soundGetItemDrop, soundRevive, soundChangeWeapon, soundLowHp, soundKnifeKill, soundGrenadeKill;
    engine::Ref<BaseSkillTree> skillTree;
    float inputHorizontalValue = 0, inputVerticalValue = 0;
    // Far in the past on purpose: at time 0 a wait counted from here has already lasted 1000, well
    // over a meleeAttackRate of 1, so the first attack isn't held back. Starting from 0 would
    // delay it.
    float lastTimeShoot = -1000, lastTimeMeleeAttack = -1000;
    float defaultReviveImmortalTime = 3;
    bool isUsingHorizontal = false, isUsingVerticalUp = false, isUsingVerticalDown = false;
    bool flagJump = false;
    bool flagLookDown = false, flagLookUp = false;
    bool flagSpawnCrossBullet = false;
    bool flagMeleeAttack = false, flagThrowGrenade = false;
    bool flagAnimVictory = false;
    // Separate from isFireButtonHeld_, which is the value guns get from IsFireButtonHeld().
    // Setting isFiring or isAutoFire does not by itself tell a gun that the button is down.
    bool isFiring = false, isAutoFire = false;
    bool isCooldownGrenade = false;
    // Tells normal from not normal and no more. It can't say whether the other gun is the special
    // one or a picked-up one, so that needs the slots or currentWeaponType.
    bool isUsingNormalGun = true;
    bool isBlinkingEffect = false;
    bool isDamageBuffed = false, isCriticalBuffed = false, isSpeedBuffed = false;
    bool isRenew = false;
    int countRevive = 0;
    int countComboKill = 0, countComboKillBySpecialGun = 0;
    // The enter and exit callbacks pass raw pointers while this list holds Ref handles, so
    // removing a unit means comparing the handle's target with the pointer.
    std::vector<engine::Ref<BaseUnit>> nearbyEnemies;
    std::vector<engine::Ref<BaseUnit>> meleeWeaponVictims;
    std::vector<ModifierData> listModifier;

    // T is the class being registered, which may be a subclass of Dudod; the member pointers below
    // still apply to it through inheritance.
    template <class T>
    static void DeclareFields(engine::Fields<T>& f) {
        // Without this call the settings declared by BaseUnit would be left out of the hero's
        // fields.
        BaseUnit::DeclareFields(f);
        // The quoted names are the keys that stored data is matched by. A member may be renamed
        // freely, but changing its string cuts it off from data saved under the old key. A new
        // setting needs a line here, or it keeps its default.
        f.Add("spawnCrossBulletPoint", &Dudod::spawnCrossBulletPoint)
            .Add("throwGrenadePoint", &Dudod::throwGrenadePoint)
            .Add("groundCheck", &Dudod::groundCheck)
            .Add("groupWeapon", &Dudod::groupWeapon)
            .Add("groupTransformFlip", &Dudod::groupTransformFlip)
            .Add("colliderBody", &Dudod::colliderBody)
            .Add("moveForce", &Dudod::moveForce)
            .Add("jumpForce", &Dudod::jumpForce)
            .Add("throwGrenadeDirection", &Dudod::throwGrenadeDirection)
            .Add("throwForceValue", &Dudod::throwForceValue)
            .Add("fallForceValue", &Dudod::fallForceValue)
            .Add("straightAimPoint", &Dudod::straightAimPoint)
            .Add("upAimPoint", &Dudod::upAimPoint)
            .Add("downAimPoint", &Dudod::downAimPoint)
            .Add("crouchAimPoint", &Dudod::crouchAimPoint)
            .Add("skeletonAnimation", &Dudod::skeletonAnimation)
            .Add("aimBone", &Dudod::aimBone)
            .Add("crouch", &Dudod::crouch)
            .Add("move", &Dudod::move)
            .Add("jump", &Dudod::jump)
            .Add("lookDown", &Dudod::lookDown)
            .Add("throwGrenade", &Dudod::throwGrenade)
            .Add("victory", &Dudod::victory)
            .Add("parachute", &Dudod::parachute)
            .Add("fallBackward", &Dudod::fallBackward)
            .Add("idleRifle", &Dudod::idleRifle)
            .Add("idlePistol", &Dudod::idlePistol)
            .Add("idleInJet", &Dudod::idleInJet)
            .Add("shootRifle", &Dudod::shootRifle)
            .Add("shootPistol", &Dudod::shootPistol)
            .Add("aimRifle", &Dudod::aimRifle)
            .Add("aimPistol", &Dudod::aimPistol)
            .Add("knife", &Dudod::knife)
            .Add("pan", &Dudod::pan)
            .Add("guitar", &Dudod::guitar)
            .Add("dieAnimationNames", &Dudod::dieAnimationNames)
            .Add("equipGunBoneName", &Dudod::equipGunBoneName)
            .Add("equipMeleeWeaponBoneName", &Dudod::equipMeleeWeaponBoneName)
            .Add("effectWindBoneName", &Dudod::effectWindBoneName)
            .Add("eventMeleeAttack", &Dudod::eventMeleeAttack)
            .Add("eventThrowGrenade", &Dudod::eventThrowGrenade)
            .Add("effectDustGround", &Dudod::effectDustGround)
            .Add("effectRestoreHP", &Dudod::effectRestoreHP)
            .Add("effectStun", &Dudod::effectStun)
            .Add("effectImmortal", &Dudod::effectImmortal)
            .Add("skillTreePrefab", &Dudod::skillTreePrefab)
            .Add("layerMaskCheckObstacle", &Dudod::layerMaskCheckObstacle)
            .Add("soundGetItemDrop", &Dudod::soundGetItemDrop)
            .Add("soundRevive", &Dudod::soundRevive)
            .Add("soundChangeWeapon", &Dudod::soundChangeWeapon)
            .Add("soundLowHp", &Dudod::soundLowHp)
            .Add("soundKnifeKill", &Dudod::soundKnifeKill)
            .Add("soundGrenadeKill", &Dudod::soundGrenadeKill)
            .Add("statsPathFormat", &Dudod::statsPathFormat);
    }
    // A subclass that doesn't override this reports itself as Dudod.
    const char* TypeName() const override { return "Dudod"; }

    // Where the per-level stat assets lie ({0} hero id, {1} level).
    static constexpr const char* kStatsPathFormat = "Scriptable Object/Dudod/{0}/dudod_{0}_lv{1}";
    // Hero id 1 at level 5 gives "Scriptable Object/Dudod/1/dudod_1_lv5"; the id is used twice,
    // for the folder and for the file. It is a bound field, so stored data can point elsewhere,
    // but a replacement must keep the meaning of {0} and {1}.
    std::string statsPathFormat = kStatsPathFormat;

    // BaseUnit's operations.
    bool IsMoving() const override;
    bool IsFacingRight() const override;
    void Awake() override;
    void EffectTakeDamage() override;
    void LoadScriptableObject() override;
    void Move() override;
    void UpdateDirection() override;
    void Jump() override;
    void Attack() override;
    void Die() override;
    void HandleAnimationStart(engine::TrackEntry* entry) override;
    void HandleAnimationEvent(engine::TrackEntry* entry, const engine::SkeletonEvent& e) override;
    void HandleAnimationCompleted(engine::TrackEntry* entry) override;
    void AvoidSlideOnInclinedPlane() override;
    void AddModifier(const ModifierData& modifier) override;
    void RemoveModifier(const ModifierData& modifier) override;
    void ApplyModifier() override;
    void ReloadStats() override;
    // Both forms are declared because naming one here would hide the other from calls made on a
    // Dudod. They share ApplyDamage(), so a rule meant for all damage belongs there.
    void TakeDamage(const AttackData& attackData) override;
    void TakeDamage(float damage) override;
    void Renew() override;
    void UpdateHealthBar(bool isAutoHide) override;
    // The spelling has to match the base declaration; correcting it here alone breaks the override
    // and the build.
    AttackData GetCurentAttackData() override;
    void GetStun(float duration) override;
    void FallBackward(float duration) override;

    // The hero's own virtual operations.
    void Start() override;
    virtual void CalculateBaseStatsIncrease();
    virtual void SwitchWeapon(WeaponType weaponType);
    AttackData GetGunAttackData() override;
    virtual AttackData GetMeleeWeaponAttackData();
    virtual AttackData GetGrenadeAttackData(BaseGrenade* grenade);
    virtual float GetReviveImmortalDuration();
    virtual void ReleaseGrenade();
    virtual void RestoreHP(float value, bool isFromItemDrop);
    // The argument is taken by value because a coroutine can outlive the call that started it, and
    // a reference could be left dangling by then.
    virtual engine::Coroutine CoroutineCooldownGrenade(float cooldown);
    virtual void OnFinishStage(float delayEndGame);
    virtual void OnCompleteSurvivalWave();
    virtual void OnActiveSkill();
    virtual void OnUseSupportHP();
    virtual void OnUseSupportGrenade(int quantity);
    virtual void OnUseSupportBomb();
    virtual void OnUseSupportBooster(BoosterType type);

    // Input, aiming, states.
    void SetLookDir(bool isFacingRight);
    void TryJump();
    void TryAttack(bool isAttack);
    void LookDown();
    void LookUp();
    void LookStraight();
    void ActiveLookDown(bool isActive);
    // A shorthand for switching the pose on; to leave it, call ActiveLookDown(false).
    void PlayAnimationLookDown() { ActiveLookDown(true); }
    void ActiveAim(bool isActive);
    void SwitchState(PlayerState newState);
    void PlayAnimationIdle();
    void PlayAnimationMove();
    void PlayAnimationCrouch();
    void PlayAnimationJump();
    void PlayAnimationDie();
    void PlayAnimationIdleInJet();
    void PlayAnimationParachute();
    void ResizeColliderBody(bool isCrouch);
    void InitSkills();
    void ProcessInput();
    void TrackAimPoint();

    // Weapons.
    void InitWeapons();
    void PlayAnimationAttack();
    void TrySwitchGun();
    void OnToggleAutoFire();
    void TryThrowGrenade();
    void PlayAnimationThrow();
    void DealMeleeWeaponDamage();
    void OnEnemyEnterNearby(BaseUnit* unit);
    void OnEnemyExitNearby(BaseUnit* unit);
    void GetGunDrop(int id);
    void UnequipGunDrop();
    void OnSpecialGunOutOfAmmo();
    // Keeps the special gun's ammunition in the player's collection.
    void OnOutGamePlay();

    // Damage, death, revive, support.
    void ActiveSoundLowHp(bool isActive);
    void PlayAnimationFallbackward();
    void OnReviveByGem();
    void OnReviveByAds();
    // The position comes from the caller because the place of death may be no place to stand, as
    // when he fell out of the map.
    void Revive(float hpPercent, engine::Vector2 position);
    engine::Coroutine CoroutineImmortal(float duration);
    void RestoreFullHp();
    void OnGetItemDrop(const ItemDropData& data);
    void OnKillUnit(const UnitDieData& data);
    void OnTimeOutComboKill();
    void PlayAnimationVictory();
    void ColorSetter(float value);
    void ChangeColorToDefault();

    // Counters for the run's summary and tests.
    int shotCount() const { return shotCount_; }
    int grenadesThrown() const { return grenadesThrown_; }
    bool IsLowHpAlarmOn() const { return lowHpAlarm_; }
    bool IsVictoryShown() const { return victoryShown_; }
    int saveMeOffers() const { return saveMeOffers_; }
    float saveMeProgress() const { return saveMeProgress_; }  // the last offer's stage progress
    // A plain pointer that gives no ownership. The handle starts unset, so check for null before
    // use.
    BaseWeapon* CurrentWeapon() const { return currentWeapon.get(); }

    // What the guns read of their holder.
    BaseUnit* ShooterUnit() override { return this; }
    bool IsUsingVerticalUp() const override { return isUsingVerticalUp; }
    bool IsUsingVerticalDown() const override { return isUsingVerticalDown; }
    bool IsGrounded() const override { return isGrounded; }
    bool IsShooterFacingRight() const override { return IsFacingRight(); }
    bool IsFireButtonHeld() const override { return isFireButtonHeld_; }

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

protected:
    void UnitUpdate() override;
    void UnitFixedUpdate() override;
    // True when he fell below the map's lowest edge and died of it.
    bool FallOutOfWorld();
    void OnBehaviourActiveChanged(bool active) override;

    // Both tests matter: the type may say melee while the slot is empty, and then this is false
    // and callers don't touch a weapon that isn't there.
    bool IsMeleeInHand() const { return currentWeaponType == WeaponType::MeleeWeapon && meleeWeapon; }
    bool IsGunInHand() const;
    // Differs from ChosenGun() during a melee strike, when the hand holds the melee weapon but
    // there is still a gun to go back to.
    BaseGun* GunInHand() const;
    // The gun the hero returns to (after a strike, after a fall-back).
    BaseGun* ChosenGun() const;
    bool IsDeathAnimation(const std::string& name) const;
    // One floating text at the body centre.
    void ShowText(const std::string& content, engine::Color color);
    // Common end of both damage forms once the damage is known.
    void ApplyDamage(float damage, bool withAlarm);
    // Kept apart from Die() because a death ends when its animation does, not at the moment health
    // runs out.
    void AfterDeathAnimation();

    // The HUD, in one place; none in scenes without it.
    static UIController* Hud();
    // Hud() can return null, so these wrappers are the place for that test, and gameplay code
    // should call them instead of reaching for the controller.
    void HudUpdateHp();
    void HudGrenadeText();
    void HudGrenadeButton(bool isActive);
    void HudGrenadeCooldown(bool isReady, float fill, float secondsLeft);
    void HudGunText();
    void HudSwitchGunButton(bool isActive);
    void HudTakeDamageFlash();
    void HudAlarm(bool isShown);
    void HudOpenSaveMe(float progress);
    void HudActiveBoosters();
    void HudToggleAutoFire();

    // Written inside the class and read outside through the const accessors, so summaries and
    // tests can't alter the counts.
    int shotCount_ = 0;
    int grenadesThrown_ = 0;
    int saveMeOffers_ = 0;
    float saveMeProgress_ = 0;
    bool lowHpAlarm_ = false;
    bool victoryShown_ = false;
    bool isFireButtonHeld_ = false;
};
