/*
 * Holds one typed reference per skill node, so code that needs a given skill can reach it as a
 * member instead of searching a list. DeclareFields exposes each reference to the engine's field
 * system under its member name, after the base tree's own fields. No id is stored here: an id is
 * just a field's position in the declaration order, so that order has to stay in step with the
 * skill table and the learned levels.
 */
#pragma once
// Soldier 0's skill tree: eighteen named nodes, ids 0 to 17 in field order
// (the same ids as the skill table and the player's learned levels). The same
// nodes are in `skills`, in the order they are read.
#include "player/BaseSkillTree.h"
#include "player/S_ActiveBomb.h"
#include "player/S_BonusCoinCollect.h"
#include "player/S_BonusExp.h"
#include "player/S_BonusItemHealthValue.h"
#include "player/S_CreateReflectShield.h"
#include "player/S_DecreaseCooldownGrenade.h"
#include "player/S_Evade.h"
#include "player/S_GrenadeStun.h"
#include "player/S_IncreaseDamageToUnitMuchHP.h"
#include "player/S_IncreaseHP.h"
#include "player/S_IncreaseImmortalDuration.h"
#include "player/S_IncreaseMeleeWeaponDamage.h"
#include "player/S_IncreaseNormalGunDamage.h"
#include "player/S_IncreaseSpecialGunDamage.h"
#include "player/S_IncreaseSpeed.h"
#include "player/S_Rage.h"
#include "player/S_RecoverAtLowHP.h"
#include "player/S_ReduceTakenDamage.h"

class SkillTreeDudod_0 : public BaseSkillTree {
public:
    // Has to equal the number of references below: ids start at 0, so with rage at id 17 the count
    // is 18.
    static constexpr int kSkillCount = 18;

    engine::Ref<S_IncreaseMeleeWeaponDamage> increaseMeleeWeaponDamage;  // id 0, passive
    engine::Ref<S_IncreaseNormalGunDamage> increaseNormalGunDamage;      // id 1, passive
    engine::Ref<S_IncreaseSpecialGunDamage> increaseSpecialGunDamage;    // id 2, passive
    engine::Ref<S_GrenadeStun> grenadeStun;                              // id 3, passive
    engine::Ref<S_IncreaseDamageToUnitMuchHP> increaseDamageUnitMuchHP;  // id 4, passive
    // The active nodes sit at ids 5, 11 and 17, each the last of a run of six; the other fifteen
    // are passive.
    engine::Ref<S_ActiveBomb> activeBomb;                                // id 5, active
    engine::Ref<S_IncreaseImmortalDuration> increaseImmortalDuration;    // id 6, passive
    engine::Ref<S_IncreaseHP> increaseHP;                                // id 7, passive
    engine::Ref<S_Evade> evade;                                          // id 8, passive
    // The member's word order differs from its type's, and the field is declared under the
    // member's spelling.
    engine::Ref<S_ReduceTakenDamage> reduceDamageTaken;                  // id 9, passive
    engine::Ref<S_RecoverAtLowHP> recoverAtLowHP;                        // id 10, passive
    engine::Ref<S_CreateReflectShield> createReflectShield;              // id 11, active
    engine::Ref<S_BonusCoinCollect> bonusCoin;                           // id 12, passive
    engine::Ref<S_BonusExp> bonusExp;                                    // id 13, passive
    engine::Ref<S_IncreaseSpeed> increaseSpeed;                          // id 14, passive
    engine::Ref<S_BonusItemHealthValue> bonusItemHealthValue;            // id 15, passive
    engine::Ref<S_DecreaseCooldownGrenade> decreaseCooldownGrenade;      // id 16, passive
    engine::Ref<S_Rage> rage;                                            // id 17, active

    static void DeclareFields(engine::Fields<SkillTreeDudod_0>& f) {
        // This function hides the base one of the same name, so without this call the inherited
        // fields would be left out.
        BaseSkillTree::DeclareFields(f);
        // Each string repeats its member's name and nothing here checks the match, so a new node
        // needs a member, an entry in this chain and a higher kSkillCount.
        f.Add("increaseMeleeWeaponDamage", &SkillTreeDudod_0::increaseMeleeWeaponDamage)
            .Add("increaseNormalGunDamage", &SkillTreeDudod_0::increaseNormalGunDamage)
            .Add("increaseSpecialGunDamage", &SkillTreeDudod_0::increaseSpecialGunDamage)
            .Add("grenadeStun", &SkillTreeDudod_0::grenadeStun)
            .Add("increaseDamageUnitMuchHP", &SkillTreeDudod_0::increaseDamageUnitMuchHP)
            .Add("activeBomb", &SkillTreeDudod_0::activeBomb)
            .Add("increaseImmortalDuration", &SkillTreeDudod_0::increaseImmortalDuration)
            .Add("increaseHP", &SkillTreeDudod_0::increaseHP)
            .Add("evade", &SkillTreeDudod_0::evade)
            .Add("reduceDamageTaken", &SkillTreeDudod_0::reduceDamageTaken)
            .Add("recoverAtLowHP", &SkillTreeDudod_0::recoverAtLowHP)
            .Add("createReflectShield", &SkillTreeDudod_0::createReflectShield)
            .Add("bonusCoin", &SkillTreeDudod_0::bonusCoin)
            .Add("bonusExp", &SkillTreeDudod_0::bonusExp)
            .Add("increaseSpeed", &SkillTreeDudod_0::increaseSpeed)
            .Add("bonusItemHealthValue", &SkillTreeDudod_0::bonusItemHealthValue)
            .Add("decreaseCooldownGrenade", &SkillTreeDudod_0::decreaseCooldownGrenade)
            .Add("rage", &SkillTreeDudod_0::rage);
    }
    const char* TypeName() const override { return "SkillTreeDudod_0"; }
};
