#include "menus/preview/BaseGunPreview.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

REGISTER_COMPONENT(BaseGunPreview)

void BaseGunPreview::Awake() {
    if (!statsPath.empty()) baseStats = SO_GunStats::Load(statsPath);
    if (!baseStats)
        engine::Log::Error("Gun preview " + std::to_string(id) + ": no stat asset at \"" + statsPath + "\"");
}

void BaseGunPreview::ActiveMuzzle() {
    if (muzzlePrefab.path.empty() || !muzzlePoint) return;
    if (!muzzle) {
        engine::GameObject* go = muzzlePrefab.Instantiate(muzzlePoint->parent());
        if (!go) return;
        go->transform()->SetPosition(muzzlePoint->position());
        go->transform()->SetRotation(muzzlePoint->rotation());
        muzzle = go->GetComponent<BaseMuzzle>();
        if (!muzzle) return;
    }
    muzzle->Active();
}
