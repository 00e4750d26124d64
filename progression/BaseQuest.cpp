/*
 * Watches one stage condition during a battle and answers whether it was met. Init resolves the
 * kind, loads the description, resets the state and registers listeners that reduce each notice's
 * payload to one int. OnNotice then applies the kind's rule to flags, counters or timestamps. Some
 * rules are settled there, while others are worked out only when IsCompleted is called, so callers
 * should use that method and not read the flag directly.
 */
#include "progression/BaseQuest.h"

#include <cmath>

#include "battle/BaseUnit.h"
#include "battle/GameController.h"
#include "battle/UnitDieData.h"
#include "core/DebugCustom.h"
#include "core/EventDispatcher.h"
#include "core/StaticValue.h"
#include "core/TextFormat.h"
#include "data/GameData.h"
#include "engine/core/Time.h"
#include "engine/text/Localization.h"
#include "progression/StageQuestKinds.h"

REGISTER_COMPONENT(BaseQuest)

bool BaseQuest::SetKind(const std::string& name) {
    // The name is kept even when the lookup fails, so Init will try it again.
    kindName = name;
    kind_ = StageQuestKinds::Find(name);
    if (!kind_) DebugCustom::LogError("[Quest] Unknown kind=" + name);
    return kind_ != nullptr;
}

void BaseQuest::Init() {
    // Covers a quest whose name came from its declared field, without a SetKind call.
    if (!kind_ && !kindName.empty()) SetKind(kindName);
    if (!kind_) return;
    keyDescription = kind_->key;
    const std::string* text = GameData::questDescriptions ? GameData::questDescriptions->Find(keyDescription) : nullptr;
    if (text) {
        description = *text;
    } else {
        // A missing text is only logged; the quest still runs with an empty description.
        DebugCustom::LogError("[Quest description] Key not found=" + keyDescription);
        description.clear();
    }
    // The table is English; other languages carry the text as a term.
    std::string translated;
    if (engine::Localization::CurrentLanguage() != engine::Localization::kEnglish &&
        engine::Localization::TryGetTranslation("StageQuest." + keyDescription, translated) && !translated.empty())
        description = translated;

    count_ = 0;
    switch (kind_->rule) {
        // This rule works backwards: the quest counts as met from the start and is lost at the
        // first notice.
        case StageQuestRule::FailsOnNotice:
            isCompleted = true;
            isFailed = false;
            break;
        case StageQuestRule::BossInTime:
            timeStartBoss_ = timeBossDie_ = 0;
            bossId_ = 0;
            break;
        default: break;
    }

    EventDispatcher* bus = EventDispatcher::Instance();
    // Placed after the resets, so a repeated Init still clears the counters.
    if (boundBus_ && boundBus_.get() == bus) return;  // a second Init counts once
    boundBus_ = engine::Ref<EventDispatcher>(bus);
    engine::Ref<BaseQuest> self(this);
    // A kind may need two notices, such as a boss's start and its death; an unused slot holds
    // None.
    for (EventID id : {kind_->notice, kind_->secondNotice}) {
        if (id == EventID::None) continue;
        // The cases differ by payload type: int, bool, UnitDieData or none. A notice with a
        // payload needs its own case, since the default passes 0.
        switch (id) {
            case EventID::GetComboKill:
            case EventID::GetComboKillBySpecialGun:
            case EventID::FinalBossDie:
                bus->RegisterListener<int>(
                    id,
                    [self, id](engine::Component*, int& n) {
                        if (self) self->OnNotice(id, n);
                    },
                    this);
                break;
            case EventID::GameEnd:
                bus->RegisterListener<bool>(
                    id,
                    [self, id](engine::Component*, bool& won) {
                        if (self) self->OnNotice(id, won ? 1 : 0);
                    },
                    this);
                break;
            case EventID::UnitDie:
                bus->RegisterListener<UnitDieData>(
                    id,
                    [self, id](engine::Component*, UnitDieData& d) {
                        if (!self) return;
                        // Both halves are checked for null first. The payload is 1 only when this
                        // boss died to a grenade; other deaths send 0, which OnNotice ignores for
                        // the grenade rule.
                        const bool ape = d.unit && d.unit->id == StaticValue::ID_BOSS_MONKEY;
                        const bool grenade = d.attackData && d.attackData->weapon == WeaponType::Grenade;
                        self->OnNotice(id, ape && grenade ? 1 : 0);
                    },
                    this);
                break;
            default:
                bus->RegisterListener(
                    id,
                    [self, id](engine::Component*) {
                        if (self) self->OnNotice(id, 0);
                    },
                    this);
                break;
        }
    }
}

void BaseQuest::OnNotice(EventID id, int payload) {
    switch (kind_->rule) {
        case StageQuestRule::WonStage:
            if (payload != 0) isCompleted = true;
            break;
        case StageQuestRule::FailsOnNotice:
            // Failure sticks: later notices change nothing until Init resets it.
            if (!isFailed) {
                isCompleted = false;
                isFailed = true;
            }
            break;
        case StageQuestRule::HighestCombo: SetHighestComboKill(payload); break;
        case StageQuestRule::CountNotice: ++count_; break;
        case StageQuestRule::FlagOnNotice: isCompleted = true; break;
        case StageQuestRule::ApeByGrenade:
            // The mode is tested when the notice arrives, so the same kill outside the campaign
            // does not count.
            if (payload != 0 && GameData::mode == GameMode::Campaign) isCompleted = true;
            break;
        case StageQuestRule::BossInTime:
            // The notice id tells the two timestamps apart: the start notice sets one, and the
            // other notice sets the death time and keeps its payload as the boss id.
            if (id == EventID::FinalBossStart) {
                timeStartBoss_ = engine::Time::time;
            } else {
                timeBossDie_ = engine::Time::time;
                bossId_ = payload;
            }
            break;
        default: break;
    }
}

void BaseQuest::SetHighestComboKill(int combo) {
    // Keeps the maximum: combos of 5, 12 and 7 leave 12.
    if (combo >= highestCombo_) highestCombo_ = combo;
}

std::string BaseQuest::RequirementText() const {
    // Whole-number rules drop the fraction, as IsCompleted does when it compares them: 30.9 is
    // shown as 30. The two excluded rules compare the full value, so they show it too.
    const bool whole = kind_ && kind_->rule != StageQuestRule::BossInTime && kind_->rule != StageQuestRule::RemainingHp;
    return whole ? std::to_string(static_cast<int>(requirement)) : TextFormat::General(requirement);
}

std::string BaseQuest::GetDescription() const {
    if (!kind_ || !kind_->takesRequirement || description.empty()) return description;
    return TextFormat::Format(description, RequirementText());
}

std::string BaseQuest::GetCurrentProgress() const {
    if (!kind_ || !kind_->showsProgress) return "";
    // Only the combo rule shows its best value; 12 against a requirement of 20 reads "12/20".
    const int current = kind_->rule == StageQuestRule::HighestCombo ? highestCombo_ : count_;
    return TextFormat::Format("{0}/{1}", current, RequirementText());
}

bool BaseQuest::IsCompleted() {
    if (!kind_) return isCompleted;
    // Rules listed here recompute the flag on each call, overwriting whatever SetComplete stored.
    // The rest return the flag that OnNotice or SetComplete left.
    switch (kind_->rule) {
        case StageQuestRule::InTime: {
            const GameController* gc = GameController::Exists() ? GameController::Instance() : nullptr;
            const int played = gc ? gc->PlayTime() : 0;
            // Compared in whole units, with the limit itself passing: a requirement of 120.5
            // becomes 120, so 120 passes and 121 fails.
            isCompleted = static_cast<int>(requirement) >= played;
            break;
        }
        case StageQuestRule::HighestCombo: isCompleted = highestCombo_ >= static_cast<int>(requirement); break;
        case StageQuestRule::CountNotice: isCompleted = count_ >= static_cast<int>(requirement); break;
        case StageQuestRule::BossInTime:
            // With a requirement of 30, a start at 100.0 and a death at 128.5 give 28.5, which
            // passes; a death at 131.0 gives 31.0, which fails.
            isCompleted = static_cast<double>(requirement) >= timeBossDie_ - timeStartBoss_;
            break;
        case StageQuestRule::RemainingHp: {
            const GameController* gc = GameController::Exists() ? GameController::Instance() : nullptr;
            const BaseUnit* hero = gc ? gc->Player() : nullptr;
            // The requirement is a percentage and HpPercent is compared as a fraction, so 50
            // becomes 0.5 and exactly half passes. Without a hero the quest is not met.
            isCompleted = hero != nullptr && hero->HpPercent() >= requirement / 100.0f;
            break;
        }
        default: break;
    }
    return isCompleted;
}
