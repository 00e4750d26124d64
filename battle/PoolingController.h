#pragma once
// The "GamePlay" scene's store of reusable objects: one last-in-first-out
// pool per kind of projectile, grenade, pooled enemy, floating text, drop and
// trap, and the parents spawned objects are grouped under. A user takes from
// its kind's pool and, when the pool is empty, makes one from its template;
// the kind's Deactive hides it and stores it back. The pools hold pointers
// only, so the kinds of the floors above are named, never included.
#include "core/ObjectPooling.h"
#include "core/Singleton.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/Transform.h"

class BaseGrenade;
class BaseGrenadeEnemy;
class Bomb;
class BombSupportSkill;
class BombSupportSurvival;
class BossMonkeyMinion;
class BulletAWP;
class BulletBazooka;
class BulletBossMegatron;
class BulletBossProfessor;
class BulletBullpup;
class BulletFamasGun;
class BulletKamePower;
class BulletMachineGunM4;
class BulletP100;
class BulletPistol;
class BulletPlasma;
class BulletPoisonBossVenom;
class BulletRifle;
class BulletRocketChaser;
class BulletScarHGun;
class BulletShotgun;
class BulletSniper;
class BulletSniperRifle;
class BulletSpider;
class BulletSplitGun;
class BulletSpreadGun;
class BulletTank;
class BulletTankCannon;
class BulletTeslaMini;
class BulletUzi;
class EffectTextBANG;
class EffectTextCRIT;
class EffectTextWHAM;
class EnemyBazooka;
class EnemyBomber;
class EnemyFire;
class EnemyGeneral;
class EnemyGrenade;
class EnemyHelicopter;
class EnemyKnife;
class EnemyMarine;
class EnemyMonkey;
class EnemyParachutist;
class EnemyRifle;
class EnemySniper;
class EnemySpider;
class EnemyTank;
class EnemyTankCannon;
class FireBall;
class HomingMissile;
class ItemDropCoin;
class ItemDropGun;
class ItemDropHealth;
class PoisonTrap;
class RocketBossMegatank;
class RocketBossSubmarine;
class Spike;
class StoneBossMonkey;
class StoneBossMonkeyMinion;
class TextDamage;
class Torpedo;

class PoolingController : public Singleton<PoolingController> {
public:
    static constexpr const char* kSingletonName = "PoolingController";
    static constexpr size_t kCapacity = 8;
    static constexpr int kPoolCount = 62;
    // What InitPool makes ahead: a stage's peak of damage texts, coins on the
    // ground, and of the rarer badges and health drops.
    static constexpr size_t kPrewarmTexts = 12, kPrewarmCoins = 8, kPrewarmBadges = 3;

    engine::Ref<engine::Transform> groupBullet, groupGrenade, groupEffect, groupText;

    ObjectPooling<BulletUzi> poolBulletUzi;
    ObjectPooling<BulletMachineGunM4> poolBulletMachineGunM4;
    ObjectPooling<BulletScarHGun> poolBulletScarHGun;
    ObjectPooling<BulletAWP> poolBulletAWP;
    ObjectPooling<BulletShotgun> poolBulletShotgun;
    ObjectPooling<BulletP100> poolBulletP100;
    ObjectPooling<BulletBullpup> poolBulletBullpup;
    ObjectPooling<BulletSniperRifle> poolBulletSniperRifle;
    ObjectPooling<BulletTeslaMini> poolBulletTeslaMini;
    ObjectPooling<BulletSpreadGun> poolBulletSpreadGun;
    ObjectPooling<BulletRocketChaser> poolBulletRocketChaser;
    ObjectPooling<BulletFamasGun> poolBulletFamasGun;
    ObjectPooling<BulletSplitGun> poolBulletSplitGun;
    ObjectPooling<FireBall> poolBulletFireBall;
    ObjectPooling<BulletKamePower> poolBulletKamePower;
    ObjectPooling<BombSupportSkill> poolBombSupportSkill;
    ObjectPooling<BombSupportSurvival> poolBombSupportSurvival;
    ObjectPooling<BulletRifle> poolBulletRifle;
    ObjectPooling<BulletPistol> poolBulletPistol;
    ObjectPooling<BulletSniper> poolBulletSniper;
    ObjectPooling<BulletTank> poolBulletTank;
    ObjectPooling<BulletTankCannon> poolBulletTankCannon;
    ObjectPooling<Bomb> poolBulletBomb;
    ObjectPooling<HomingMissile> poolHomingMissile;
    ObjectPooling<BulletPlasma> poolBulletPlasma;
    ObjectPooling<Torpedo> poolTorpedo;
    ObjectPooling<BulletSpider> poolBulletSpider;
    ObjectPooling<BulletBazooka> poolBulletBazooka;
    ObjectPooling<BulletBossMegatron> poolBulletBossMegatron;
    ObjectPooling<RocketBossMegatank> poolRocketBossMegatank;
    ObjectPooling<RocketBossSubmarine> poolRocketBossSubmarine;
    ObjectPooling<BulletPoisonBossVenom> poolBulletPoisonBossVenom;
    ObjectPooling<BulletBossProfessor> poolBulletBossProfessor;
    ObjectPooling<StoneBossMonkey> poolStoneBossMonkey;
    ObjectPooling<StoneBossMonkeyMinion> poolStoneBossMonkeyMinion;
    ObjectPooling<BaseGrenade> poolBaseGrenade;
    ObjectPooling<BaseGrenadeEnemy> poolBaseGrenadeEnemy;
    ObjectPooling<EnemyRifle> poolEnemyRifle;
    ObjectPooling<EnemyGeneral> poolEnemyGeneral;
    ObjectPooling<EnemyGrenade> poolEnemyGrenade;
    ObjectPooling<EnemyKnife> poolEnemyKnife;
    ObjectPooling<EnemyHelicopter> poolEnemyHelicopter;
    ObjectPooling<EnemyTank> poolEnemyTank;
    ObjectPooling<EnemyTankCannon> poolEnemyTankCannon;
    ObjectPooling<EnemyBomber> poolEnemyBomber;
    ObjectPooling<EnemySniper> poolEnemySniper;
    ObjectPooling<EnemyFire> poolEnemyFire;
    ObjectPooling<EnemyMarine> poolEnemyMarine;
    ObjectPooling<EnemyParachutist> poolEnemyParachutist;
    ObjectPooling<EnemyBazooka> poolEnemyBazooka;
    ObjectPooling<EnemyMonkey> poolEnemyMonkey;
    ObjectPooling<EnemySpider> poolEnemySpider;
    ObjectPooling<BossMonkeyMinion> poolBossMonkeyMinion;
    ObjectPooling<TextDamage> poolTextDamageTMP;
    ObjectPooling<EffectTextBANG> poolTextBANG;
    ObjectPooling<EffectTextCRIT> poolTextCRIT;
    ObjectPooling<EffectTextWHAM> poolTextWHAM;
    ObjectPooling<ItemDropHealth> poolItemDropHealth;
    ObjectPooling<ItemDropCoin> poolItemDropCoin;
    ObjectPooling<ItemDropGun> poolItemDropGun;
    ObjectPooling<PoisonTrap> poolPoisonTrap;
    ObjectPooling<Spike> poolSpike;

    static void DeclareFields(engine::Fields<PoolingController>& f);
    const char* TypeName() const override { return "PoolingController"; }

    // Every pool, empty, with room for eight. GameController calls it once
    // when the scene is made, before the mode starts.
    void InitPool();
    bool IsInitialised() const { return initialised_; }

    // Fills a pool up to `count` objects made from the kind's template and
    // put away inactive, so that the battle's first uses take them instead
    // of building objects mid-fight. T must be complete where it is called.
    // `asleep`: the objects wait unwoken under an inactive holder and wake
    // under `parent` when first taken (ObjectPooling::StoreAsleep), so their
    // Awake and physics bodies come at their first use, as for one built then;
    // they are added to an empty pool only.
    template <class T>
    void Prewarm(ObjectPooling<T>& pool, const engine::TemplateRef& tpl, size_t count,
                 engine::Transform* parent = nullptr, bool asleep = false);

    void Awake() override;
    void OnDestroy() override;

    // Inactive: what is built under it stays asleep (PoolSleep) until a pool
    // hands it out.
    engine::Transform* Holder();

private:
    engine::Transform* Group(engine::Ref<engine::Transform>& slot, const char* name);
    engine::Ref<engine::Transform> holder_;
    bool initialised_ = false;
};

template <class T>
void PoolingController::Prewarm(ObjectPooling<T>& pool, const engine::TemplateRef& tpl, size_t count,
                                engine::Transform* parent, bool asleep) {
    if (tpl.path.empty()) return;
    // Asleep ones go only into an empty pool: stacked on objects stored back
    // they would be taken first, where the battle would reuse a stored one.
    if (asleep && pool.Count() > 0) return;
    while (pool.Count() < count) {
        engine::GameObject* go = tpl.Instantiate(asleep ? Holder() : parent);
        T* t = go ? go->GetComponent<T>() : nullptr;
        if (!t) {
            if (go) engine::GameObject::Destroy(go);
            return;
        }
        if (asleep) {
            pool.StoreAsleep(t, parent);
        } else {
            go->SetActive(false);
            pool.Store(t);
        }
    }
}
