/*
 * Keeps the menu's header in step with the player's currencies, level and experience. Start
 * subscribes to the receive and consume events and then fills everything once. Each currency event
 * rewrites its total from the shared player resources and raises a floating label with the changed
 * amount. Experience events redraw the level, rank name, icon and bar together, since one gain may
 * move them all.
 */
#include "menus/Header.h"

#include <algorithm>

#include "core/DisplayText.h"
#include "core/EventDispatcher.h"
#include "core/TextFormat.h"
#include "data/GameData.h"
#include "data/GameResourcesUtils.h"
#include "data/PlayerProfile.h"
#include "data/PlayerResourcesData.h"
#include "data/StaticRankData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Localization.h"

REGISTER_COMPONENT(Header)

void Header::Start() {
    EventDispatcher* bus = EventDispatcher::Instance();
    // The experience amount is ignored; UpdatePlayerInfo reads the profile afresh.
    bus->RegisterListener<int>(
        EventID::ReceiveExp, [this](engine::Component*, int&) { UpdatePlayerInfo(); }, this);
    bus->RegisterListener<int>(
        EventID::ReceiveCoin, [this](engine::Component*, int& v) { ChangeValueCoin(true, v); }, this);
    bus->RegisterListener<int>(
        EventID::ReceiveGem, [this](engine::Component*, int& v) { ChangeValueGem(true, v); }, this);
    bus->RegisterListener<int>(
        EventID::ReceiveMedal, [this](engine::Component*, int& v) { ChangeValueMedal(true, v); }, this);
    bus->RegisterListener<int>(
        EventID::ConsumeCoin, [this](engine::Component*, int& v) { ChangeValueCoin(false, v); }, this);
    bus->RegisterListener<int>(
        EventID::ConsumeGem, [this](engine::Component*, int& v) { ChangeValueGem(false, v); }, this);
    bus->RegisterListener<int>(
        EventID::ConsumeMedal, [this](engine::Component*, int& v) { ChangeValueMedal(false, v); }, this);
    // Events cover only changes from here on, so the present values are written once by hand.
    FillData();
}

void Header::FillData() {
    UpdateCoinText();
    UpdateGemText();
    UpdateMedalText();
    UpdatePlayerInfo();
}

void Header::UpdateCoinText() {
    if (coin && GameData::playerResources) coin->SetText(TextFormat::N0(GameData::playerResources->coin));
}

void Header::UpdateGemText() {
    if (gem && GameData::playerResources) gem->SetText(TextFormat::N0(GameData::playerResources->gem));
}

void Header::UpdateMedalText() {
    if (medal && GameData::playerResources) medal->SetText(TextFormat::N0(GameData::playerResources->medal));
}

// Width of the experience bar: the share of the next level's requirement, kept between
// kBarMinWidth and kBarWidth. With 150 of 600 it is a quarter of kBarWidth, if that is not below
// the minimum; 0 experience gives the minimum.
float Header::BarWidth(int lv, int exp) {
    const _StaticRankData* ranks = GameData::staticRankData.get();
    // At the last level there is no next requirement, so the bar is full: with 10 ranks that is
    // level 10 and up. A missing table also gives a full bar.
    if (ranks == nullptr || lv >= static_cast<int>(ranks->size())) return kBarWidth;
    const int next = ranks->GetExpOfLevel(lv + 1);
    // Also keeps the division below from a zero or negative requirement.
    if (next <= 0) return kBarWidth;
    return std::clamp(static_cast<float>(exp) / static_cast<float>(next) * kBarWidth, kBarMinWidth, kBarWidth);
}

std::string Header::RankNameText(int lv) {
    std::string name;
    // A missing or empty translation falls through to the loaded rank names, and to an empty text
    // when those are not loaded either.
    if (engine::Localization::TryGetTranslation(kRankNameTerm + std::to_string(lv), name) && !name.empty())
        return DisplayText::ToUpper(name);
    return GameData::rankNames ? _StaticRankData::GetRankName(lv, *GameData::rankNames) : std::string();
}

std::string Header::LevelText(int lv) {
    std::string format;
    // An empty translation would leave the level unseen, so the built-in format replaces it.
    if (!engine::Localization::TryGetTranslation(kLevelTerm, format) || format.empty()) format = kLevelFormat;
    return TextFormat::Format(format, lv);
}

void Header::UpdatePlayerInfo() {
    const _PlayerProfile* profile = GameData::playerProfile.get();
    if (profile == nullptr) return;
    if (level) DisplayText::Set(level.get(), LevelText(profile->level));
    if (rankName) DisplayText::Set(rankName.get(), RankNameText(profile->level));
    // A rank without a picture keeps the icon already shown.
    if (rankIcon)
        if (engine::SpritePtr icon = GameResourcesUtils::GetRankImage(profile->level)) rankIcon->sprite = icon;
    // Only the width changes; the height stays as laid out.
    if (levelBar) levelBar->SetSizeDelta({BarWidth(profile->level, profile->exp), levelBar->sizeDelta.y});
}

void Header::ChangeValueCoin(bool isReceive, int value) {
    // The text shows the stored total, not a sum with value, so whoever posts the event must have
    // changed the resources first. The gem and medal handlers work the same way.
    UpdateCoinText();
    ShowChange(coin, isReceive, value);
}

void Header::ChangeValueGem(bool isReceive, int value) {
    UpdateGemText();
    ShowChange(gem, isReceive, value);
}

void Header::ChangeValueMedal(bool isReceive, int value) {
    UpdateMedalText();
    ShowChange(medal, isReceive, value);
}

void Header::ShowChange(const engine::Ref<engine::Text>& at, bool isReceive, int value) {
    if (!at) return;
    // A pooled label is used when the pool has one; otherwise a new one is made from the prefab
    // under this header. With neither, only the total changes.
    ResourcesChangeText* label = poolTextChange.New();
    if (label == nullptr && changeTextPrefab)
        if (engine::GameObject* made = changeTextPrefab.Instantiate(transform()))
            label = made->GetComponent<ResourcesChangeText>();
    if (label == nullptr) return;
    // The label starts at the world position of the currency's text, so each change appears at its
    // own counter.
    const engine::Vector3 p = at->transform()->position();
    label->Active(isReceive, value, {p.x, p.y}, transform());
}
