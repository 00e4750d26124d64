#pragma once
// Test component: checks the spread of the random source over five buckets
// (50, 20, 15, 10 and 5 per cent of 1..1000) and logs the counts.
#include <array>

#include "engine/core/Component.h"

class PelligTest : public engine::Component {
public:
    const char* TypeName() const override { return "PelligTest"; }
    void Start() override;
    // The five bucket counts of `draws` draws.
    static std::array<int, 5> Count(int draws);
};
