#pragma once
// The booster selection before a campaign battle. The battle waits behind it;
// the start button consumes one of each chosen booster, saves the choice and
// posts SelectBoosterDone, on which the hero enters.
#include <vector>

#include "data/BoosterType.h"
#include "data/StaticBoosterData.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/text/LanguageListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class HudSelectBooster : public engine::Component, public engine::LanguageListener {
public:
    engine::Ref<engine::GameObject> popup;
    engine::Ref<engine::RectTransform> rectTransBoosters;
    // Made when the shared pool of resource-change texts is empty.
    engine::TemplateRef changeTextPrefab;
    engine::Ref<engine::Text> textCoin;
    engine::Ref<engine::Text> textGem;
    engine::Ref<engine::Text> textBoosterName;
    engine::Ref<engine::Text> textBoosterDescription;
    engine::Ref<engine::Text> textIntroduce;
    StaticBoosterData dataLan;
    engine::Ref<engine::Text> textStageNameId;
    engine::Ref<engine::Text> textDifficulty;
    engine::Color colorDifficultyNormal{0.471f, 0.863f, 0.353f, 1};
    engine::Color colorDifficultyHard{1.000f, 0.667f, 0.157f, 1};
    engine::Color colorDifficultyCrazy{0.941f, 0.235f, 0.235f, 1};
    engine::Ref<engine::Image> imgGun;
    engine::Ref<engine::Text> textPriceAmmo;
    engine::Ref<engine::Text> textCurrentAmmo;
    engine::Ref<engine::Text> textMaxAmmo;
    engine::Ref<engine::Button> btnBuyFullAmmo;
    engine::Ref<engine::GameObject> labelNoSpecialGun;
    engine::Color colorFullAmmo{0.471f, 0.863f, 0.353f, 1};
    int costBuyFullAmmo = 0;
    int maxAmmoCount = 0;
    engine::Ref<engine::Text> textDudodLevel;
    engine::Ref<engine::Text> textGrenadeQuantity;
    std::vector<engine::Ref<engine::GameObject>> selectedBoosters;  // named by BoosterType number
    engine::Ref<engine::Button> btnStart;
    engine::Ref<engine::Button> btnHome;

    static void DeclareFields(engine::Fields<HudSelectBooster>& f);
    const char* TypeName() const override { return "HudSelectBooster"; }
    void Start() override;

    void Open();
    void Close();
    // The booster screen shows no stage quests.
    void SetQuestInfo() {}
    void SetLayout();
    void SetCoinAndGem();
    void SetPlayerInfo();
    void SetBuyAmmoInfo();
    void SetActiveBoosters();
    void ShowGuideText(bool isShow);
    void SetStageInfo();
    void OnSelectBooster(const StaticBoosterData& data);
    void OnBuyBooster(BoosterType type);
    void OnConsumeCoin(int amount);
    void OnLanugageChanges();
    void OnLanguageChanged() override { OnLanugageChanges(); }
    // False, and nothing spent, when the ammunition is full or the coins are short.
    bool BuyFullAmmo();
    void ClosePowerUpAndStartGame();
    void Home();

    bool IsOpen() const { return popup && popup->activeSelf(); }

private:
    bool shown_ = false;  // a booster's name and description are shown
};
