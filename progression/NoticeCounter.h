#pragma once
// The one counting machine behind every achievement and daily-quest kind:
// registers a rule's listener(s) on the current scene's bus and calls back
// once per notice that passes the rule's filter.
#include <functional>

#include "engine/core/Component.h"
#include "progression/CountRule.h"

struct UnitDieData;
enum class BoosterType;

class NoticeCounter {
public:
    NoticeCounter() = delete;

    // `onCount` runs for each notice that passes; never after `owner` is
    // destroyed, nor while `alive` answers false.
    static void Listen(engine::Component* owner, const CountRule& rule, std::function<bool()> alive,
                       std::function<void()> onCount);

    // The filters on their payloads, read at the moment of the notice.
    static bool PassesPlain(CountFilter filter);
    static bool PassesKill(CountFilter filter, int param, const UnitDieData& kill);
    static bool PassesInt(CountFilter filter, int payload);
    static bool PassesWon(CountFilter filter, bool won);
    static bool PassesBooster(CountFilter filter, int param, BoosterType booster);
};
