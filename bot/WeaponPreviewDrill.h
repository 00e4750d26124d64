#pragma once
// A test tool of the drill scene: drives the weapon preview stage alone: with GAME_PREVIEW_WEAPON set to a
// weapon id it equips that one (a grenade over the rifle), else it goes
// through every weapon, `secondsEach` apart.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "menus/preview/DudodPreview.h"

class WeaponPreviewDrill : public engine::Component {
public:
    engine::Ref<DudodPreview> figure;
    float secondsEach = 4;

    static void DeclareFields(engine::Fields<WeaponPreviewDrill>& f) {
        f.Add("figure", &WeaponPreviewDrill::figure).Add("secondsEach", &WeaponPreviewDrill::secondsEach);
    }
    const char* TypeName() const override { return "WeaponPreviewDrill"; }

    void Start() override;
    void Update() override;

    static void Equip(DudodPreview* figure, int id);

private:
    std::vector<int> ids_;
    size_t next_ = 0;
    float timer_ = 0;
};
