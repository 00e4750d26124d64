#include "testkit/PopupDemo.h"

#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/text/Localization.h"
#include "ui/Popup.h"
#include "ui/SceneFading.h"

REGISTER_COMPONENT(PopupDemo)

void PopupDemo::Awake() {
    auto& world = engine::World::Get();
    if (!world.FindObjectOfType<SoundManager>()) engine::Template::Instantiate("Services/SoundManager");
    if (!SceneFading::Instance()) engine::Template::Instantiate("UI/SceneFading");
    // The popup root never checks for a copy: only bring one when there is none.
    if (!world.FindObjectOfType<Popup>()) engine::Template::Instantiate("UI/Popup");
}

void PopupDemo::Start() {
    engine::Localization::SetCurrentLanguage(language);
    // The services brought along start in this frame too: show on the next.
    StartCoroutine(ShowDemo());
}

engine::Coroutine PopupDemo::ShowDemo() {
    co_await engine::NextFrame{};
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(StaticValue::SOUND_MUSIC_MENU, 0);
    using engine::Localization;
    Popup::Instance()->Show(
        Localization::GetTranslation(kTermContent), Localization::GetTranslation(kTermTitle), PopupType::YesNo,
        [] {
            Popup::Instance()->ShowReward(
                {{RewardType::Coin, 12500}, {RewardType::Gem, 50}, {RewardType::BoosterHp, 3}});
        },
        [] { Popup::Instance()->ShowToastMessage(Localization::GetTranslation(kTermToast), ToastLength::Long); });
}
