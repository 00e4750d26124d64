#pragma once
// The boss warning banner: shows, sounds the alarm, pulses for a while and
// hides; its end posts WarningBossDone (the arena trigger then brings the
// boss).
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

class WarningBoss : public engine::Component {
public:
    static constexpr float kSeconds = 2.5f;
    static constexpr int kPulses = 3;

    const char* TypeName() const override { return "WarningBoss"; }

    void Active();
    void Deactive();

private:
    std::vector<engine::Ref<engine::Graphic>> graphics_;
};
