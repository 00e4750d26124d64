#pragma once
// The weapon preview's pools and the group its projectiles and texts live
// under. The dummy's texts go back to this pool, never to the battle's.
#include <map>
#include <string>

#include "battle/TextDamage.h"
#include "core/ObjectPooling.h"
#include "core/Singleton.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"

class BaseBulletPreview;

class PoolingPreviewController : public Singleton<PoolingPreviewController> {
public:
    engine::Ref<engine::Transform> group;
    ObjectPooling<TextDamage> textDamage{8};

    static void DeclareFields(engine::Fields<PoolingPreviewController>& f) {
        f.Add("group", &PoolingPreviewController::group);
    }
    const char* TypeName() const override { return "PoolingPreviewController"; }

    void Awake() override;
    void OnDestroy() override;
    engine::Transform* Group() { return group ? group.get() : transform(); }
    // The pool of one bullet kind ("uzi", "m4", ...), made on first use.
    ObjectPooling<BaseBulletPreview>& Bullets(const std::string& kind) {
        return bullets_.try_emplace(kind, 8).first->second;
    }

private:
    std::map<std::string, ObjectPooling<BaseBulletPreview>> bullets_;
};
