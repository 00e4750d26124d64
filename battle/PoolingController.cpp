/*
 * Builds the battle's object pools and the parent transforms that spawned objects are grouped
 * under. Awake makes sure the four groups exist; InitPool then loads templates, gives every pool a
 * new empty store and stocks four of them, so the groups should be there before it hands groupText
 * on. Objects stocked asleep are built under one inactive holder, which is made on demand, shared
 * through PoolSleep::holder and withdrawn in OnDestroy.
 */
#include "battle/PoolingController.h"

#include "battle/EffectController.h"
#include "battle/EffectTextCRIT.h"
#include "battle/ItemDropCoin.h"
#include "battle/ItemDropController.h"
#include "battle/ItemDropHealth.h"
#include "battle/TextDamage.h"
#include "data/GameData.h"
#include "engine/anim/TemplatePrewarm.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"

REGISTER_COMPONENT(PoolingController)

void PoolingController::DeclareFields(engine::Fields<PoolingController>& f) {
    // Only the group references are declared as fields; the pools, the holder and the initialised
    // flag are runtime state that InitPool and Holder build.
    f.Add("groupBullet", &PoolingController::groupBullet)
        .Add("groupGrenade", &PoolingController::groupGrenade)
        .Add("groupEffect", &PoolingController::groupEffect)
        .Add("groupText", &PoolingController::groupText);
}

// The slot is taken by reference, so an object created here is kept in the caller's field and
// later calls return the same one. A group that is already set is left alone and the name goes
// unused.
engine::Transform* PoolingController::Group(engine::Ref<engine::Transform>& slot, const char* name) {
    if (!slot) slot = engine::GameObject::Create(name)->transform();
    return slot.get();
}

// Made at the first request, which normally comes from Prewarm with asleep set; a battle that
// stocks nothing asleep never creates it.
engine::Transform* PoolingController::Holder() {
    if (!holder_) {
        engine::GameObject* go = engine::GameObject::Create("Pool Holder");
        // Switched off before anyone gets the pointer, so an object instantiated under the holder
        // has an inactive parent from its start and cannot wake early.
        go->SetActive(false);
        holder_ = go->transform();
    }
    // Set at each call, not only at creation, so PoolSleep points at this controller's holder even
    // if another controller has set or cleared it in between.
    PoolSleep::holder = holder_.get();
    return holder_.get();
}

void PoolingController::OnDestroy() {
    // Cleared only while it still names this controller's holder. If another controller has
    // registered its own by now, wiping it here would cut that one off.
    if (PoolSleep::holder == holder_.get()) PoolSleep::holder = nullptr;
}

void PoolingController::Awake() {
    // A scene without the settings still groups its spawned objects.
    Group(groupBullet, "Group Bullet");
    Group(groupGrenade, "Group Grenade");
    Group(groupEffect, "Group Effect");
    // InitPool passes this group as the parent under which the stocked damage and critical texts
    // wake.
    Group(groupText, "Group Text");
}

// The order matters: the pools are assigned before Prewarm fills them, since assigning a pool
// later would drop the objects just stored in it. For the same reason a second call forgets
// whatever the pools hold at that moment.
void PoolingController::InitPool() {
    // What the battle spawns later (effects, damage texts, drops, the hero's
    // guns and bullets) is read from disk now, not at its first use.
    engine::TemplatePrewarm::Load(EffectController::kTemplatePath);
    // Not what the other mode's controller names: that controller is taken
    // out of the scene at the battle's start, and each mode reads the kinds
    // it spawns itself (the stage's map, the survival waves).
    const std::vector<std::string_view> otherMode{GameData::mode == GameMode::Survival ? "CampaignModeController"
                                                                                       : "SurvivalModeController"};
    // A scene called "GamePlay" is looked up as "Scenes/GamePlay". When no such template exists
    // the step is skipped, and what the scene names is not loaded ahead. The views in otherMode
    // point at string literals, so they stay valid for the whole call.
    if (const std::string scene = "Scenes/" + engine::SceneManager::ActiveSceneName(); engine::Template::Exists(scene))
        engine::TemplatePrewarm::Load(scene, otherMode);
    // kCapacity is starting room, not a limit: the damage text pool is made with 8 like the others
    // and stocked with 12 further down.
    poolBulletUzi = ObjectPooling<BulletUzi>(kCapacity);
    poolBulletMachineGunM4 = ObjectPooling<BulletMachineGunM4>(kCapacity);
    poolBulletScarHGun = ObjectPooling<BulletScarHGun>(kCapacity);
    poolBulletAWP = ObjectPooling<BulletAWP>(kCapacity);
    poolBulletShotgun = ObjectPooling<BulletShotgun>(kCapacity);
    poolBulletP100 = ObjectPooling<BulletP100>(kCapacity);
    poolBulletBullpup = ObjectPooling<BulletBullpup>(kCapacity);
    poolBulletSniperRifle = ObjectPooling<BulletSniperRifle>(kCapacity);
    poolBulletTeslaMini = ObjectPooling<BulletTeslaMini>(kCapacity);
    poolBulletSpreadGun = ObjectPooling<BulletSpreadGun>(kCapacity);
    poolBulletRocketChaser = ObjectPooling<BulletRocketChaser>(kCapacity);
    poolBulletFamasGun = ObjectPooling<BulletFamasGun>(kCapacity);
    poolBulletSplitGun = ObjectPooling<BulletSplitGun>(kCapacity);
    // The element type is FireBall although the pool's name says BulletFireBall. The Bomb and
    // TextDamage pools differ from their types in the same way, so take the type from the template
    // argument.
    poolBulletFireBall = ObjectPooling<FireBall>(kCapacity);
    poolBulletKamePower = ObjectPooling<BulletKamePower>(kCapacity);
    poolBombSupportSkill = ObjectPooling<BombSupportSkill>(kCapacity);
    poolBombSupportSurvival = ObjectPooling<BombSupportSurvival>(kCapacity);
    poolBulletRifle = ObjectPooling<BulletRifle>(kCapacity);
    poolBulletPistol = ObjectPooling<BulletPistol>(kCapacity);
    poolBulletSniper = ObjectPooling<BulletSniper>(kCapacity);
    poolBulletTank = ObjectPooling<BulletTank>(kCapacity);
    poolBulletTankCannon = ObjectPooling<BulletTankCannon>(kCapacity);
    poolBulletBomb = ObjectPooling<Bomb>(kCapacity);
    poolHomingMissile = ObjectPooling<HomingMissile>(kCapacity);
    poolBulletPlasma = ObjectPooling<BulletPlasma>(kCapacity);
    poolTorpedo = ObjectPooling<Torpedo>(kCapacity);
    poolBulletSpider = ObjectPooling<BulletSpider>(kCapacity);
    poolBulletBazooka = ObjectPooling<BulletBazooka>(kCapacity);
    poolBulletBossMegatron = ObjectPooling<BulletBossMegatron>(kCapacity);
    poolRocketBossMegatank = ObjectPooling<RocketBossMegatank>(kCapacity);
    poolRocketBossSubmarine = ObjectPooling<RocketBossSubmarine>(kCapacity);
    poolBulletPoisonBossVenom = ObjectPooling<BulletPoisonBossVenom>(kCapacity);
    poolBulletBossProfessor = ObjectPooling<BulletBossProfessor>(kCapacity);
    poolStoneBossMonkey = ObjectPooling<StoneBossMonkey>(kCapacity);
    poolStoneBossMonkeyMinion = ObjectPooling<StoneBossMonkeyMinion>(kCapacity);
    poolBaseGrenade = ObjectPooling<BaseGrenade>(kCapacity);
    poolBaseGrenadeEnemy = ObjectPooling<BaseGrenadeEnemy>(kCapacity);
    // Enemies are pooled like their shots but none is stocked here, so the first of each kind is
    // built when it is first needed.
    poolEnemyRifle = ObjectPooling<EnemyRifle>(kCapacity);
    poolEnemyGeneral = ObjectPooling<EnemyGeneral>(kCapacity);
    poolEnemyGrenade = ObjectPooling<EnemyGrenade>(kCapacity);
    poolEnemyKnife = ObjectPooling<EnemyKnife>(kCapacity);
    poolEnemyHelicopter = ObjectPooling<EnemyHelicopter>(kCapacity);
    poolEnemyTank = ObjectPooling<EnemyTank>(kCapacity);
    poolEnemyTankCannon = ObjectPooling<EnemyTankCannon>(kCapacity);
    poolEnemyBomber = ObjectPooling<EnemyBomber>(kCapacity);
    poolEnemySniper = ObjectPooling<EnemySniper>(kCapacity);
    poolEnemyFire = ObjectPooling<EnemyFire>(kCapacity);
    poolEnemyMarine = ObjectPooling<EnemyMarine>(kCapacity);
    poolEnemyParachutist = ObjectPooling<EnemyParachutist>(kCapacity);
    poolEnemyBazooka = ObjectPooling<EnemyBazooka>(kCapacity);
    poolEnemyMonkey = ObjectPooling<EnemyMonkey>(kCapacity);
    poolEnemySpider = ObjectPooling<EnemySpider>(kCapacity);
    poolBossMonkeyMinion = ObjectPooling<BossMonkeyMinion>(kCapacity);
    poolTextDamageTMP = ObjectPooling<TextDamage>(kCapacity);
    poolTextBANG = ObjectPooling<EffectTextBANG>(kCapacity);
    poolTextCRIT = ObjectPooling<EffectTextCRIT>(kCapacity);
    poolTextWHAM = ObjectPooling<EffectTextWHAM>(kCapacity);
    poolItemDropHealth = ObjectPooling<ItemDropHealth>(kCapacity);
    poolItemDropCoin = ObjectPooling<ItemDropCoin>(kCapacity);
    poolItemDropGun = ObjectPooling<ItemDropGun>(kCapacity);
    poolPoisonTrap = ObjectPooling<PoisonTrap>(kCapacity);
    poolSpike = ObjectPooling<Spike>(kCapacity);
    // Set once all pools exist and before the stocking, which is optional: a missing template or
    // drop controller leaves a pool empty but still usable.
    initialised_ = true;
    // The effects, floating texts and drops every battle shows are made now,
    // not at its first hit or kill.
    EffectController* fx = EffectController::Instance();
    // Starting from an empty pool, Prewarm builds 12 texts under the holder and stores each with
    // groupText as its later parent. It stops early if the template path is empty or the built
    // object lacks the component.
    Prewarm(poolTextDamageTMP, fx->textDamageTMP, kPrewarmTexts, groupText.get(), true);
    Prewarm(poolTextCRIT, fx->textCRIT, kPrewarmBadges, groupText.get(), true);
    // A scene without an ItemDropController simply starts with empty drop pools.
    if (auto* drops = engine::World::Get().FindObjectOfType<ItemDropController>(true)) {
        // None of the four groups is for drops, so they get no parent to wake under. Prewarm calls
        // GetComponent with the pool's type, which is why the headers of the stocked kinds are
        // included above.
        Prewarm(poolItemDropCoin, drops->itemCoinPrefab, kPrewarmCoins, nullptr, true);
        Prewarm(poolItemDropHealth, drops->itemHealthPrefab, kPrewarmBadges, nullptr, true);
    }
}
