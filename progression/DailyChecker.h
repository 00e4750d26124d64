#pragma once
// The new-day check of the "Menu" scene: asks the server clock when it
// starts; on the first start of a new calendar day it resets the daily profile
// counters, refills the tournament tickets, moves the gift calendar and posts
// NewDay; it always ends with CheckTimeNewDayDone, and NewVersionAvailable
// when the reply's code is not 0. A failed fetch posts nothing.
#include <functional>
#include <optional>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "services/MasterInfoResponse.h"

class DailyChecker : public engine::Component {
public:
    using Reply = std::function<void(std::optional<MasterInfoResponse>)>;
    // Stands in for the server clock's StartGetData(forceRenew, callback) when
    // set (tests script it); unset, the check asks MasterInfo.
    inline static std::function<void(bool forceRenew, Reply)> serverClock;

    static void DeclareFields(engine::Fields<DailyChecker>&) {}
    const char* TypeName() const override { return "DailyChecker"; }

    void Start() override;

    // The reply handler, run by the clock.
    void OnReply(const std::optional<MasterInfoResponse>& reply);
};
