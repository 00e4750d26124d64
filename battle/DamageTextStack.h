#pragma once
// Where a unit's next floating damage number goes so that quick hits don't
// print over each other: every number rises at the same speed, so a new one
// takes the lowest row that keeps clear of the ones still in the air.
// A fixed ring of the last numbers: placing allocates nothing.
#include <array>

class DamageTextStack {
public:
    // The damage text's clip: it rises this far over its life, then goes.
    static constexpr float kRise = 1.0f;
    static constexpr float kLife = 0.8f;
    static constexpr int kRows = 12;
    static constexpr int kRemembered = 16;

    // The height above the damage point for a number `height` world units
    // tall shown at game time `now`.
    float Place(double now, float height);

private:
    struct Entry {
        double time = -1e9;
        float offset = 0;
        float height = 0;
    };
    std::array<Entry, kRemembered> live_{};
    int next_ = 0;
};
