#pragma once
// A notice naming a gun, shown over a stopped battle until its button closes it.
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/LanguageListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class HudGunDrop : public engine::Component, public engine::LanguageListener {
public:
    engine::Ref<engine::GameObject> popup;
    engine::Ref<engine::Text> gunName;
    engine::Ref<engine::Image> gunImage;
    int gunID = -1;
    engine::Ref<engine::Button> btnClose;

    static void DeclareFields(engine::Fields<HudGunDrop>& f) {
        f.Add("popup", &HudGunDrop::popup)
            .Add("gunName", &HudGunDrop::gunName)
            .Add("gunImage", &HudGunDrop::gunImage)
            .Add("gunID", &HudGunDrop::gunID)
            .Add("btnClose", &HudGunDrop::btnClose);
    }
    const char* TypeName() const override { return "HudGunDrop"; }

    void Init();
    void Open(int gunId);
    void Close();
    void OnLanguageChanges();
    void OnLanguageChanged() override { OnLanguageChanges(); }

    // The weapon-name term of a gun or melee weapon id; none for other ids.
    static const char* NameTerm(int id);
};
