#pragma once
// The free-gift panel: five slots claimed one after the other by rewarded
// videos, and the dots elsewhere in the menu that show while gifts remain
// today. The main menu calls Init() once at its start.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "menus/CellViewFreeGift.h"

class FreeGiftController : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> notifications;
    std::vector<engine::Ref<CellViewFreeGift>> freeGifts;

    static void DeclareFields(engine::Fields<FreeGiftController>& f) {
        f.Add("notifications", &FreeGiftController::notifications).Add("freeGifts", &FreeGiftController::freeGifts);
    }
    const char* TypeName() const override { return "FreeGiftController"; }
    void OnEnable() override;
    void OnDisable() override;

    void Init();
    void Open();
    void Close();
    void CheckNotification();
    void UpdateState();
    void OnNewDay();
    // Whether gifts remain today.
    static bool GiftsRemain();

private:
    bool initialised_ = false;
};
