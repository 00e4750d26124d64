#pragma once
// The hero figure of the weapon preview: it fires the selected gun at its
// real rate, throws the selected grenade every 3 s between the shots, or
// swings the selected melee weapon at its rate. Preview weapons are made
// from their templates on first selection and then only shown and hidden.
//
// Each equip cancels a still pending "ReadyAttack" before arming its own, so
// a quick re-selection never lets an earlier one start the new weapon early;
// the grenade tab after the melee tab puts the melee weapon away and arms
// the gun again in view.
#include <map>
#include <set>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "menus/preview/BaseGrenadePreview.h"
#include "menus/preview/BaseGunPreview.h"
#include "menus/preview/BaseMeleeWeaponPreview.h"

class DudodPreview : public engine::Component {
public:
    static constexpr float kReadyDelay = 0.5f;
    static constexpr float kThrowInterval = 3.0f;
    static constexpr float kReadyAfterThrow = 1.0f;

    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    engine::Ref<engine::SkeletonRenderer> skeletonRenderer;
    std::string shoot = "shoot_rifle", throwGrenade = "throw";
    std::string meleeAttack;
    std::string knife = "knife", pan = "pan", guitar = "guitar";
    std::string eventThrowGrenade = "grenade_release";
    std::string equipGunBoneName = "gun", equipMeleeWeaponBoneName = "melee", effectWindBoneName = "melee";
    engine::Ref<engine::Transform> throwGrenadePoint;
    engine::Vector2 throwGrenadeDirection{1.2f, 1.6f};

    engine::Ref<BaseGunPreview> gun;
    engine::Ref<BaseGrenadePreview> grenade;
    engine::Ref<BaseMeleeWeaponPreview> meleeWeapon;
    std::map<int, engine::Ref<BaseGunPreview>> guns;
    std::map<int, engine::Ref<BaseGrenadePreview>> grenades;
    std::map<int, engine::Ref<BaseMeleeWeaponPreview>> meleeWeapons;

    bool isReadyAttack = false;
    bool isUsingMeleeWeapon = false;
    bool flagMeleeAttack = false;
    bool flagThrowGrenade = false;
    float timerFire = 0;
    float timerThrow = 0;
    double lastTimeMeleeAttack = -1e9;

    static void DeclareFields(engine::Fields<DudodPreview>& f) {
        f.Add("skeletonAnimation", &DudodPreview::skeletonAnimation)
            .Add("skeletonRenderer", &DudodPreview::skeletonRenderer)
            .Add("shoot", &DudodPreview::shoot)
            .Add("throwGrenade", &DudodPreview::throwGrenade)
            .Add("knife", &DudodPreview::knife)
            .Add("pan", &DudodPreview::pan)
            .Add("guitar", &DudodPreview::guitar)
            .Add("eventThrowGrenade", &DudodPreview::eventThrowGrenade)
            .Add("equipGunBoneName", &DudodPreview::equipGunBoneName)
            .Add("equipMeleeWeaponBoneName", &DudodPreview::equipMeleeWeaponBoneName)
            .Add("effectWindBoneName", &DudodPreview::effectWindBoneName)
            .Add("throwGrenadePoint", &DudodPreview::throwGrenadePoint)
            .Add("throwGrenadeDirection", &DudodPreview::throwGrenadeDirection);
    }
    const char* TypeName() const override { return "DudodPreview"; }

    void Start() override;
    void Update() override;

    void EquipGun(int id);
    void EquipGrenade(int id);
    void EquipMeleeWeapon(int id);
    void ReadyAttack();

    static std::string GunTemplatePath(int id) { return "Gun Preview/gun_preview_" + std::to_string(id); }
    static std::string GrenadeTemplatePath(int id) { return "Grenade Preview/grenade_preview_" + std::to_string(id); }
    static std::string MeleeTemplatePath(int id) {
        return "Melee Weapon Preview/melee_weapon_preview_" + std::to_string(id);
    }

private:
    BaseGunPreview* FindOrCreateGun(int id);
    BaseGrenadePreview* FindOrCreateGrenade(int id);
    BaseMeleeWeaponPreview* FindOrCreateMelee(int id);
    void ArmReadyAttack(float delay);
    void ShowOnlyGun(int id);
    void ShowOnlyMelee(int id);
    void PlayShot();
    void PlaySwing();
    void PlayThrow();
    void OnThrowComplete();
    void OnSwingComplete();
    void ReleaseGrenade();
    std::set<std::string> reportedMissing_;
};
