/*
 * Draws one ranking row from the record of a place. SetData stores the record and RefreshCellView
 * fills the pictures and texts from it, so a redraw needs no new data. The 0-based place picks the
 * layout: 0 to 2 take the top look, other values the plain one. Parts belonging to one look are
 * switched on or off at each pass, which lets a row be reused for another place.
 */
#include "menus/CellViewTournamentRank.h"

#include "core/DisplayText.h"

REGISTER_COMPONENT(CellViewTournamentRank)

void CellViewTournamentRank::DeclareFields(engine::Fields<CellViewTournamentRank>& f) {
    using C = CellViewTournamentRank;
    f.Add("header", &C::header)
        .Add("bgInfo", &C::bgInfo)
        .Add("imgRankIconTop", &C::imgRankIconTop)
        .Add("imgRankIconNormal", &C::imgRankIconNormal)
        .Add("imgGun", &C::imgGun)
        .Add("imgAvatar", &C::imgAvatar)
        .Add("sprHeaderTop1", &C::sprHeaderTop1)
        .Add("sprHeaderTop2", &C::sprHeaderTop2)
        .Add("sprHeaderTop3", &C::sprHeaderTop3)
        .Add("bgInfoTop1", &C::bgInfoTop1)
        .Add("bgInfoTop2", &C::bgInfoTop2)
        .Add("bgInfoTop3", &C::bgInfoTop3)
        .Add("bgInfoNormal", &C::bgInfoNormal)
        .Add("loadingSpr", &C::loadingSpr)
        .Add("textRankName", &C::textRankName)
        .Add("textRankIndex", &C::textRankIndex)
        .Add("textPlayerName", &C::textPlayerName)
        .Add("textScore", &C::textScore)
        .Add("rewardDisplays", &C::rewardDisplays);
}

namespace {

void SetPicture(const engine::Ref<engine::Image>& image, const engine::SpritePtr& sprite, bool nativeSize) {
    if (!image) return;
    image->sprite = sprite;
    if (nativeSize) image->SetNativeSize();
}

}  // namespace

void CellViewTournamentRank::SetData(const CellViewTournamentRankData& data) {
    // The row keeps its own copy, so later changes to the caller's record reach it only through
    // another SetData.
    data_ = data;
    RefreshCellView();
}

void CellViewTournamentRank::RefreshCellView() {
    SetPicture(imgRankIconTop, data_.sprRankIcon, true);
    DisplayText::Set(textRankName.get(), data_.rankName);
    // Place 1 is shown as "2", and below it picks sprHeaderTop2 and bgInfoTop2.
    if (textRankIndex) textRankIndex->SetText(std::to_string(data_.indexRank + 1));
    DisplayText::Set(textPlayerName.get(), data_.playerName.empty() ? kUnknownPlayer : data_.playerName);

    const int place = data_.indexRank;
    const bool top = place >= 0 && place < kTopPlaces;
    if (header) {
        header->gameObject()->SetActive(top);
        if (top) header->sprite = place == 0 ? sprHeaderTop1 : place == 1 ? sprHeaderTop2 : sprHeaderTop3;
    }
    if (bgInfo) bgInfo->sprite = !top ? bgInfoNormal : place == 0 ? bgInfoTop1 : place == 1 ? bgInfoTop2 : bgInfoTop3;
    // Slots beyond the place's rewards are hidden: two rewards in three slots leave the third off.
    for (size_t i = 0; i < rewardDisplays.size(); ++i) {
        if (!rewardDisplays[i]) continue;
        const bool shown = top && i < data_.rewards.size();
        rewardDisplays[i]->gameObject()->SetActive(shown);
        if (shown) rewardDisplays[i]->Show(data_.rewards[i]);
    }
    if (imgRankIconNormal) {
        imgRankIconNormal->gameObject()->SetActive(!top);
        if (!top) SetPicture(imgRankIconNormal, data_.sprRankIcon, true);
    }
    SetPicture(imgGun, data_.sprGunId, true);
    // The loading picture stands in until an avatar is set; the image keeps its laid-out size
    // whatever the picture's own.
    SetPicture(imgAvatar, data_.sprAvatar ? data_.sprAvatar : loadingSpr, false);
    if (textScore) textScore->SetText(std::to_string(data_.score));
}
