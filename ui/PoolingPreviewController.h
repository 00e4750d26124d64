#pragma once
// The weapon preview's pools in the menu. The battle's damage texts use the
// text pool and the group when one of them is put away in the menu.
#include "core/ObjectPooling.h"
#include "core/Singleton.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class TextDamage;

class PoolingPreviewController : public Singleton<PoolingPreviewController> {
public:
    static constexpr const char* kSingletonName = "PoolingPreviewController";

    engine::Ref<engine::Transform> group;  // a setting: where stored preview texts hang
    ObjectPooling<TextDamage> textDamage{8};

    static void DeclareFields(engine::Fields<PoolingPreviewController>& f) {
        f.Add("group", &PoolingPreviewController::group);
    }
    const char* TypeName() const override { return "PoolingPreviewController"; }
};
