#pragma once
// One number for the state of the running battle: every live unit (kind,
// level, health, position), the coins of the campaign, the score of survival
// and the clocks. Two runs of the same binary with the same seed and input
// end with the same digest; anything that drifts changes it. Units are
// combined in an order-free way: the registry's order follows addresses.
#include <cstdint>
#include <string>

class BattleDigest {
public:
    // Without a battle only the clocks count.
    static uint64_t Compute();
    // Sixteen hex digits.
    static std::string ToString(uint64_t digest);
};
