#pragma once
// The spider: walks up to the hero and spits slow weaving shots from its aim
// point while the line toward the hero is free. It carries no gun object and
// needs no aim.
#include "enemies/BaseEnemy.h"
#include "engine/core/TemplateRef.h"

class EnemySpider : public BaseEnemy {
public:
    static constexpr const char* kStatsPath = "Scriptable Object/Enemy/Enemy Spider/enemy_spider_lv{0}";
    // Layouts name enemies by id; the spider's stays clear of the survival ids.
    static constexpr int kUnitId = 20;

    engine::TemplateRef bulletPrefab;  // a BulletSpider
    bool flagShoot = false;

    static void DeclareFields(engine::Fields<EnemySpider>& f) {
        BaseEnemy::DeclareFields(f);
        f.Add("bulletPrefab", &EnemySpider::bulletPrefab).Add("flagShoot", &EnemySpider::flagShoot);
    }
    const char* TypeName() const override { return "EnemySpider"; }

    void LoadScriptableObject() override;
    void Attack() override;
    void SetCloseRange() override;
    BaseEnemy* GetFromPool() override;

protected:
    void UnitUpdate() override;
    void ReleaseAttackAt(BaseUnit* victim) override;
    void StoreInPool() override;
};
