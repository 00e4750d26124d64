#pragma once
// The kept root of the screens that can appear over any scene: the message
// box (title and text in upper case, Yes/No or Ok), the toast (a short text
// that slides in and out by itself), the reward box (a title, a text and the
// reward cells), the loading screen, the wait overlay, the settings screen and
// the rating prompt. Reached through Popup::Instance(). It is kept across
// scene loads and never checks for a second copy: the first scene holds the
// one root of the run.
//
// Persian texts are shaped for display here; callers pass logical text.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/RewardData.h"
#include "engine/anim/Tween.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/InstantLoading.h"
#include "ui/Loading.h"
#include "ui/Rate.h"
#include "ui/RewardElement.h"

enum class PopupType { YesNo = 0, Ok = 1 };
enum class ToastLength { Normal = 0, Long = 1 };

class Popup : public Singleton<Popup> {
public:
    static constexpr const char* kSingletonName = "Popup";
    static constexpr float kDialogDecibel = -20;
    static constexpr const char* kTermCongratTitle = "Game.Notice.CongratTitle";
    static constexpr const char* kTermCongratDescript = "Game.Notice.CongratDescript";
    // Captions of the box's buttons.
    static constexpr const char* kTermYes = "Popup.Yes";
    static constexpr const char* kTermNo = "Popup.No";
    static constexpr const char* kTermOk = "Popup.Ok";

    // Sub-screens (settings).
    engine::Ref<engine::GameObject> setting;  // the settings screen's object
    engine::Ref<Rate> rate;
    engine::Ref<Loading> loading;
    engine::Ref<InstantLoading> instantLoading;

    // The box that holds the message box and the reward box.
    engine::Ref<engine::GameObject> noticePopup;
    engine::Ref<engine::Button> btnYes;
    engine::Ref<engine::Button> btnNo;
    engine::Ref<engine::Button> btnOk;
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textContent;

    // The reward part of the box; shown cells are centred `rewardCellSpacing` apart.
    engine::Ref<engine::GameObject> rewardPopup;
    engine::Ref<engine::Text> textRewardContent;
    std::vector<engine::Ref<RewardElement>> rewardCells;
    float rewardCellSpacing = 150;

    // The toast: its panel slides down from `toastHiddenY` to `toastShownY`
    // (anchored y) and back; "toast_message" lasts toastNormalSeconds,
    // "toast_message_long" toastLongSeconds, slides included, in real time.
    engine::Ref<engine::RectTransform> toastAnim;
    engine::Ref<engine::Text> textToastContent;
    float toastShownY = -40;
    float toastHiddenY = 120;
    float toastSlideSeconds = 0.25f;
    float toastNormalSeconds = 2;
    float toastLongSeconds = 3.5f;

    engine::Ref<engine::GameObject> popupRate;  // present, not used

    // The actions of the open box.
    std::function<void()> yesCallback;
    std::function<void()> noCallback;

    static void DeclareFields(engine::Fields<Popup>& f);
    const char* TypeName() const override { return "Popup"; }
    void Awake() override;
    void OnDestroy() override;

    void Show(const std::string& content, const std::string& title, PopupType type = PopupType::Ok,
              std::function<void()> yesCallback = nullptr, std::function<void()> noCallback = nullptr);
    void ShowToastMessage(const std::string& content, ToastLength length = ToastLength::Normal);
    // `content` none: the "Game.Notice.CongratDescript" text. Rewards beyond
    // the cells are not shown.
    void ShowReward(const std::vector<RewardData>& rewards, std::optional<std::string> content = std::nullopt,
                    std::function<void()> yesCallback = nullptr);
    void ShowRateUs();
    void ShowInstantLoading(int timeout);
    void HideInstantLoading();

    // The box's buttons (Ok answers Yes): the action, the box closes, the click.
    void Yes();
    void No();
    // Closes the box and the settings screen; forgets both actions.
    void Hide();

    bool IsShowing() const;
    bool IsInstantLoading() const;

private:
    void Answer(bool yes);
    void ShowButtons(bool yesNo);
    void LayOutRewardCells(int shown);
    static void SetCaption(engine::Button* button, const char* term);
    int boxGeneration_ = 0;  // bumped each time a box opens
    engine::Sequence toast_;
};
