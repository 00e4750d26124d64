/*
 * Drives the message box, the reward box, the toast and access to the sub-screens from one kept
 * object. Show and ShowReward fill the same box with shared title and buttons, so each hides the
 * other's part. A button click goes through Answer, which takes the stored action, runs it and
 * closes the box unless the action opened another; boxGeneration_ tells those cases apart. The
 * toast runs on its own sequence and does not depend on the box.
 */
#include "ui/Popup.h"

#include <cmath>

#include "core/DebugCustom.h"
#include "core/DisplayText.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "data/PlayerDataFeedback.h"
#include "engine/text/Localization.h"

REGISTER_COMPONENT(Popup)

void Popup::DeclareFields(engine::Fields<Popup>& f) {
    f.Add("setting", &Popup::setting)
        .Add("rate", &Popup::rate)
        .Add("loading", &Popup::loading)
        .Add("instantLoading", &Popup::instantLoading)
        .Add("noticePopup", &Popup::noticePopup)
        .Add("btnYes", &Popup::btnYes)
        .Add("btnNo", &Popup::btnNo)
        .Add("btnOk", &Popup::btnOk)
        .Add("textTitle", &Popup::textTitle)
        .Add("textContent", &Popup::textContent)
        .Add("rewardPopup", &Popup::rewardPopup)
        .Add("textRewardContent", &Popup::textRewardContent)
        .Add("rewardCells", &Popup::rewardCells)
        .Add("rewardCellSpacing", &Popup::rewardCellSpacing)
        .Add("toastAnim", &Popup::toastAnim)
        .Add("textToastContent", &Popup::textToastContent)
        .Add("toastShownY", &Popup::toastShownY)
        .Add("toastHiddenY", &Popup::toastHiddenY)
        .Add("toastSlideSeconds", &Popup::toastSlideSeconds)
        .Add("toastNormalSeconds", &Popup::toastNormalSeconds)
        .Add("toastLongSeconds", &Popup::toastLongSeconds)
        .Add("popupRate", &Popup::popupRate);
}

void Popup::Awake() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    if (btnYes) btnYes->onClick.AddListener([this] { Yes(); });
    if (btnOk) btnOk->onClick.AddListener([this] { Yes(); });
    if (btnNo) btnNo->onClick.AddListener([this] { No(); });
    // The player collections open the reward box on their own (the rank-up).
    engine::Ref<Popup> self(this);
    // Through this hook the data code can open the reward box without knowing this class. The
    // checked reference makes a call do nothing once the popup is gone.
    PlayerDataFeedback::showReward = [self](const std::vector<RewardData>& rewards, const std::string& content) {
        if (self) self->ShowReward(rewards, content);
    };
}

void Popup::OnDestroy() {
    // The sequence and the static hook could both outlast this object, so they are ended here.
    toast_.Kill();
    PlayerDataFeedback::showReward = nullptr;
}

void Popup::SetCaption(engine::Button* button, const char* term) {
    if (!button) return;
    if (auto* label = button->GetComponentInChildren<engine::Text>(true))
        DisplayText::Set(label, engine::Localization::GetTranslation(term));
}

// Either Yes and No are shown together, or Ok alone. Captions are translated at each opening, so a
// changed language takes effect with the next box.
void Popup::ShowButtons(bool yesNo) {
    if (btnYes) {
        btnYes->gameObject()->SetActive(yesNo);
        SetCaption(btnYes, kTermYes);
    }
    if (btnNo) {
        btnNo->gameObject()->SetActive(yesNo);
        SetCaption(btnNo, kTermNo);
    }
    if (btnOk) {
        btnOk->gameObject()->SetActive(!yesNo);
        SetCaption(btnOk, kTermOk);
    }
}

void Popup::Show(const std::string& content, const std::string& title, PopupType type, std::function<void()> yes,
                 std::function<void()> no) {
    // Tells an Answer that is still running its action that a new box has opened, so it does not
    // close this one.
    ++boxGeneration_;
    DisplayText::Set(textContent, DisplayText::ToUpper(content));
    DisplayText::Set(textTitle, DisplayText::ToUpper(title));
    // Opening over a box that is still waiting for an answer replaces its actions; they are
    // dropped without being run.
    yesCallback = std::move(yes);
    noCallback = std::move(no);
    ShowButtons(type == PopupType::YesNo);
    if (textContent) textContent->gameObject()->SetActive(true);
    // The reward part lives in the same box and may still be active from an earlier ShowReward.
    if (rewardPopup) rewardPopup->SetActive(false);
    if (noticePopup)
        noticePopup->SetActive(true);
    else
        DebugCustom::LogError("[Popup] No message box to show=" + title);
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlaySfx(StaticValue::SOUND_SFX_SHOW_DIALOG, kDialogDecibel);
}

void Popup::ShowToastMessage(const std::string& content, ToastLength length) {
    DisplayText::Set(textToastContent, DisplayText::ToUpper(content));
    if (!toastAnim) {
        DebugCustom::LogError("[Popup] No toast to show=" + content);
        return;
    }
    // A new toast starts the animation again from the top.
    toast_.Kill();
    engine::Ref<engine::RectTransform> panel = toastAnim;
    // Moves only y and keeps the panel's own x. The tweens call this on later frames, so the panel
    // is captured by value and checked each time.
    auto place = [panel](float y) {
        if (panel) panel->SetAnchoredPosition({panel->anchoredPosition.x, y});
    };
    // Placed out of view before it is activated; otherwise a toast that interrupts another would
    // first appear where that one stopped.
    place(toastHiddenY);
    panel->gameObject()->SetActive(true);
    const float total = length == ToastLength::Long ? toastLongSeconds : toastNormalSeconds;
    // Capped at half the total so that the pause between the slides cannot be negative. The normal
    // toast has 2 - 2 * 0.25 = 1.5 s of pause; a total of 0.4 s would give two slides of 0.2 s and
    // no pause.
    const float slide = std::min(toastSlideSeconds, total / 2);
    toast_ = engine::Sequence::Create(this);
    toast_.Append(engine::Tween::Float(this, toastHiddenY, toastShownY, slide, place))
        .AppendInterval(total - 2 * slide)
        .Append(engine::Tween::Float(this, toastShownY, toastHiddenY, slide, place))
        .AppendCallback([panel] {
            if (panel) panel->gameObject()->SetActive(false);
        });
    // Runs on real time, so a toast still slides in and leaves while game time is stopped.
    toast_.SetUpdate(true);
}

void Popup::ShowReward(const std::vector<RewardData>& rewards, std::optional<std::string> content,
                       std::function<void()> yes) {
    ++boxGeneration_;
    DisplayText::Set(textTitle, engine::Localization::GetTranslation(kTermCongratTitle));
    if (textContent) textContent->gameObject()->SetActive(false);
    // Only a missing content falls back to the default text; an empty string is shown as empty.
    DisplayText::Set(textRewardContent,
                     content ? *content : engine::Localization::GetTranslation(kTermCongratDescript));
    ShowButtons(false);
    yesCallback = std::move(yes);
    int shown = 0;
    for (size_t i = 0; i < rewardCells.size(); ++i) {
        RewardElement* cell = rewardCells[i].get();
        if (!cell) continue;
        // Reward i goes into cell i. Cells past the last reward are switched off, so none stays
        // visible from an earlier, longer list.
        const bool active = i < rewards.size();
        cell->gameObject()->SetActive(active);
        if (active) {
            cell->SetInformation(rewards[i], false);
            ++shown;
        }
    }
    // The comparison also guards the unsigned subtraction in the message, which would wrap if
    // there were fewer rewards than cells. With 7 rewards and 5 cells it reports 2.
    if (rewards.size() > rewardCells.size())
        DebugCustom::LogWarning("[ShowReward] More rewards than cells, not shown=" +
                                std::to_string(rewards.size() - rewardCells.size()));
    LayOutRewardCells(shown);
    if (rewardPopup) rewardPopup->SetActive(true);
    if (noticePopup)
        noticePopup->SetActive(true);
    else
        DebugCustom::LogError("[Popup] No reward box to show");
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(StaticValue::SOUND_SFX_GET_REWARD, 0);
}

void Popup::LayOutRewardCells(int shown) {
    // The shown cells sit in one row, centred.
    int k = 0;
    for (const auto& ref : rewardCells) {
        RewardElement* cell = ref.get();
        // Relies on ShowReward having just switched each cell on or off. activeSelf is the cell's
        // own flag, so this works even though the box around it may not be open yet.
        if (!cell || !cell->gameObject()->activeSelf()) continue;
        // Positions are spread evenly around 0: three cells 150 apart sit at x -150, 0 and 150,
        // two at -75 and 75. Dividing by 2.0f keeps the half that an even count needs.
        if (auto* rt = cell->GetComponent<engine::RectTransform>())
            rt->SetAnchoredPosition({(k - (shown - 1) / 2.0f) * rewardCellSpacing, rt->anchoredPosition.y});
        ++k;
    }
}

void Popup::ShowRateUs() {
    if (rate)
        rate->Show();
    else
        DebugCustom::LogError("[ShowRateUs] No rating prompt");
}

void Popup::ShowInstantLoading(int timeout) {
    if (instantLoading)
        instantLoading->Show(timeout);
    else
        DebugCustom::LogError("[ShowInstantLoading] No wait overlay");
}

void Popup::HideInstantLoading() {
    if (instantLoading) instantLoading->Hide();
}

void Popup::Yes() { Answer(true); }
void Popup::No() { Answer(false); }

void Popup::Answer(bool yes) {
    // Taken out first: an action runs once, however often the button is hit.
    std::function<void()> action = yes ? std::move(yesCallback) : std::move(noCallback);
    // A moved-from std::function has no specified content, so both are cleared explicitly, which
    // also drops the action not chosen. This must come before the call, because the action may
    // open a box and store new ones.
    yesCallback = nullptr;
    noCallback = nullptr;
    // If this is 4 and the action calls Show, the counter becomes 5, the comparison fails and the
    // new box stays. If the action opens nothing, both are 4 and the box is hidden.
    const int generation = boxGeneration_;
    if (action) action();
    // An action that opened the next box keeps it open.
    if (generation == boxGeneration_) Hide();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfxClick();
}

// Neither action is run, and the toast, the wait overlay and the rating prompt are left as they
// are. The generation is not bumped, so after an action that calls Hide itself, Answer simply
// hides again.
void Popup::Hide() {
    yesCallback = nullptr;
    noCallback = nullptr;
    if (noticePopup) noticePopup->SetActive(false);
    if (setting) setting->SetActive(false);
}

// True for the message box, the reward box and the settings screen; a toast, the wait overlay or
// the rating prompt does not count.
bool Popup::IsShowing() const {
    return (noticePopup && noticePopup->activeSelf()) || (setting && setting->activeSelf());
}

bool Popup::IsInstantLoading() const { return instantLoading && instantLoading->gameObject()->activeSelf(); }
