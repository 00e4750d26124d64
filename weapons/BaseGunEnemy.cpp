/*
 * Mounts an enemy's gun on a skeleton bone, flashes its muzzle and launches bullets from a small
 * store of its own. Awake makes sure there is a bone follower, and Active binds it to the owner's
 * skeleton. Launch takes a bullet from TakeBullet, which reuses one that has been switched off
 * before it builds another. The base Attack shows only the flash, so launching is a separate call.
 */
#include "weapons/BaseGunEnemy.h"

#include "battle/BaseUnit.h"
#include "battle/PoolingController.h"
#include "core/DebugCustom.h"

REGISTER_COMPONENT(BaseGunEnemy)

void BaseGunEnemy::Awake() {
    // A follower already on the object is preferred; one is added only if none is found.
    if (!bone) bone = gameObject()->GetComponent<engine::BoneFollower>();
    if (!bone) bone = gameObject()->AddComponent<engine::BoneFollower>();
    bone->followBoneRotation = true;
    bone->followZPosition = true;
    bone->followSkeletonFlip = true;
    bone->followLocalScale = false;
    made_.reserve(8);
}

void BaseGunEnemy::Active(engine::SkeletonAnimation* skeleton, const std::string& gunBone) {
    if (engine::BoneFollower* follower = bone.get()) {
        // Without a skeleton the follower keeps its earlier binding, and the gun is shown all the
        // same.
        if (skeleton) follower->Set(skeleton, gunBone);
    }
    gameObject()->SetActive(true);
}

void BaseGunEnemy::ShowMuzzle() {
    // An empty template path means a gun without a flash. Otherwise the object is made once and
    // reused.
    if (!muzzle && !muzzlePrefab.path.empty()) {
        engine::Transform* at = muzzlePoint.get() ? muzzlePoint.get() : transform();
        engine::GameObject* made = muzzlePrefab.Instantiate();
        if (made) {
            made->transform()->SetParent(at->parent() ? at->parent() : transform(), false);
            made->transform()->SetPosition(at->position());
            made->transform()->SetRotation(at->rotation());
            muzzle = made;
        }
    }
    if (engine::GameObject* flash = muzzle.get()) {
        flash->SetActive(true);
        // Drops the hide still pending from the shot before. With shots at 0 and 0.06 s the flash
        // goes out at 0.16 s, not at 0.1 s.
        CancelInvoke("HideMuzzle");
        Invoke("HideMuzzle", kMuzzleTime, [this] {
            // The reference is looked up again because the flash may be gone by the time this
            // runs.
            if (engine::GameObject* f = muzzle.get()) f->SetActive(false);
        });
    }
}

BaseBullet* BaseGunEnemy::TakeBullet() {
    for (auto& ref : made_) {
        BaseBullet* b = ref.get();
        // A bullet counts as free once its own object is inactive, so switching it off is what
        // returns it to this store.
        if (b && !b->gameObject()->activeSelf()) return b;
    }
    engine::GameObject* go = bulletPrefab.Instantiate();
    if (!go) {
        DebugCustom::LogError("Enemy gun without a bullet template: " + gameObject()->name);
        return nullptr;
    }
    BaseBullet* bullet = go->GetComponent<BaseBullet>();
    if (!bullet) {
        DebugCustom::LogError("Enemy gun's bullet template has no bullet: " + bulletPrefab.path);
        // The instance is of no use without a bullet component and would otherwise stay in the
        // scene.
        engine::GameObject::Destroy(go);
        return nullptr;
    }
    // Drop the entries of bullets destroyed with their scene part.
    std::erase_if(made_, [](const engine::Ref<BaseBullet>& r) { return !r; });
    made_.push_back(bullet);
    return bullet;
}

BaseBullet* BaseGunEnemy::Launch(BaseUnit* attacker) {
    if (!attacker) return nullptr;
    BaseBullet* bullet = TakeBullet();
    if (!bullet) return nullptr;
    // A local copy: the pointer passed to Active below is valid only until Launch returns.
    const AttackData record = attacker->GetCurentAttackData();
    const float speed = attacker->baseStats ? attacker->baseStats->BulletSpeed() : 0.0f;
    engine::Transform* from = firePoint.get() ? firePoint.get() : transform();
    engine::Transform* group = PoolingController::Exists() ? PoolingController::Instance()->groupBullet.get() : nullptr;
    bullet->Active(&record, from, speed, group);
    // Counts launched bullets only; the early returns above leave it unchanged.
    ++shots_;
    return bullet;
}

void BaseGunEnemy::Attack(BaseUnit* attacker, BaseUnit* target) { ShowMuzzle(); }
