/*
 * Turns a row of the kind table into a running count. Counted kinds register a listener in Init,
 * and each accepted notice passes through OnCounted, which raises the progress and may commit it
 * at once. Live kinds never listen: SetProgressToDefault reads their value from the player's guns
 * or profile and stores it in the record. SetKind has to come before either path.
 */
#include "progression/BaseAchievement.h"

#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "engine/core/ComponentRegistry.h"
#include "progression/NoticeCounter.h"

REGISTER_COMPONENT(BaseAchievement)

namespace {

// A collection that is not loaded reads as 0, the same as owning nothing.
int LiveValueNow(LiveValue live) {
    switch (live) {
        case LiveValue::NormalGuns: return GameData::playerGuns ? GameData::playerGuns->GetNumberOfNormalGun() : 0;
        case LiveValue::SpecialGuns: return GameData::playerGuns ? GameData::playerGuns->GetNumberOfSpecialGun() : 0;
        case LiveValue::RankLevel: return GameData::playerProfile ? GameData::playerProfile->level : 0;
        case LiveValue::None: break;
    }
    return 0;
}

}  // namespace

void BaseAchievement::SetKind(const AchievementKind* kind) {
    kind_ = kind;
    if (kind_) type = kind_->type;
}

void BaseAchievement::Init() {
    if (!kind_ || kind_->live != LiveValue::None || kind_->rule.notice == EventID::None || retired_) return;
    // Each scene may have its own bus, so the bound one is remembered: a repeated Init on the same
    // bus returns early, as a second listener would count each notice twice.
    EventDispatcher* bus = EventDispatcher::Instance();
    // The scene-loaded notice also comes for the scene the tracker was made in.
    if (boundBus_ && boundBus_.get() == bus) return;
    boundBus_ = engine::Ref<EventDispatcher>(bus);
    // The first callback tells whether this component still counts; the second does the counting.
    NoticeCounter::Listen(
        this, kind_->rule, [this] { return !retired_; }, [this] { OnCounted(); });
}

void BaseAchievement::OnCounted() {
    IncreaseProgress();
    // Both other commit modes take the same path from here. With progress 4, one notice makes it
    // 5, puts 5 in the record and writes the profile.
    if (kind_->rule.commit == CountCommit::AtBattleEnd) return;
    Save();
    // A copy is written at once too: the battle's end may already have saved
    // the trackers, and a run that quits before the next write lost the count.
    if (GameData::playerAchievements) GameData::playerAchievements->Save();
}

void BaseAchievement::SetProgressToDefault() {
    auto* records = GameData::playerAchievements.get();
    // Live kinds overwrite the record with the current value, so it can also go down.
    if (kind_ && kind_->live != LiveValue::None) {
        const int v = LiveValueNow(kind_->live);
        if (!records) {
            progress = v;
            return;
        }
        if (PlayerAchievementData* r = records->Find(type))
            r->progress = v;
        else
            records->Set(type, PlayerAchievementData(type, v, 0, false));
        progress = records->Find(type)->progress;
        return;
    }
    // Without a record the count restarts at 0, which also clears what a discarded battle had
    // added.
    const PlayerAchievementData* r = records ? records->Find(type) : nullptr;
    progress = r ? r->progress : 0;
}

void BaseAchievement::Save() {
    auto* records = GameData::playerAchievements.get();
    // With no collection loaded the progress stays in this component only.
    if (!records) return;
    if (PlayerAchievementData* r = records->Find(type))
        r->progress = progress;
    else
        records->Set(type, PlayerAchievementData(type, progress, 0, false));
}

bool BaseAchievement::IsAlreadyCompleted() const {
    return GameData::playerAchievements && GameData::playerAchievements->IsAlreadyCompleted(type);
}

void BaseAchievement::IncreaseProgress() { progress += 1; }
