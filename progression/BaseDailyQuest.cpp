/*
 * Counts one daily quest from bus notices, following the same path as BaseAchievement: SetKind,
 * then Init to listen, then OnCounted for each accepted notice. The difference is in the records:
 * they are looked up by type in the day's list and are never created here.
 */
#include "progression/BaseDailyQuest.h"

#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "engine/core/ComponentRegistry.h"
#include "progression/NoticeCounter.h"

REGISTER_COMPONENT(BaseDailyQuest)

namespace {

// The pointer leads into the player's own list, so writing through it changes the record; do not
// keep it once the list may change.
PlayerDailyQuestData* FirstRecord(DailyQuestType type) {
    if (!GameData::playerDailyQuests) return nullptr;
    for (PlayerDailyQuestData& r : *GameData::playerDailyQuests)
        if (r.type == type) return &r;
    return nullptr;
}

}  // namespace

void BaseDailyQuest::SetKind(const DailyQuestKind* kind) {
    kind_ = kind;
    if (kind_) type = kind_->type;
}

void BaseDailyQuest::Init() {
    if (!kind_ || retired_) return;
    EventDispatcher* bus = EventDispatcher::Instance();
    // Binding once per bus keeps a notice from being counted twice.
    if (boundBus_ && boundBus_.get() == bus) return;
    boundBus_ = engine::Ref<EventDispatcher>(bus);
    NoticeCounter::Listen(
        this, kind_->rule, [this] { return !retired_; }, [this] { OnCounted(); });
}

void BaseDailyQuest::OnCounted() {
    IncreaseProgress();
    // Battle-end quests stop here and wait for the tracker's Save; the others reach the profile at
    // once.
    if (kind_->rule.commit == CountCommit::AtBattleEnd) return;
    Save();
    if (GameData::playerDailyQuests) GameData::playerDailyQuests->Save();
}

void BaseDailyQuest::SetProgressToDefault() {
    if (const PlayerDailyQuestData* r = FirstRecord(type)) progress = r->progress;
}

void BaseDailyQuest::Save() {
    if (PlayerDailyQuestData* r = FirstRecord(type)) r->progress = progress;
}

bool BaseDailyQuest::IsAlreadyClaimed() const {
    return GameData::playerDailyQuests && GameData::playerDailyQuests->IsAlreadyClaimed(type);
}

void BaseDailyQuest::IncreaseProgress() { progress += 1; }
