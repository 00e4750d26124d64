#pragma once
// The one seeded random source of a run. Integers are drawn inclusive at both
// ends; reals uniformly over the interval. Headless runs take the seed from
// --seed so a run is repeatable.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void InitState(uint64_t seed);
    static uint64_t Seed();
    // Integer from a to b, both included (a > b is swapped).
    static int Range(int a, int b);
    // Real uniformly from a to b.
    static float Range(float a, float b);
    // Real uniformly from 0 to 1.
    static float Value();
    static std::mt19937_64& Generator();
};

}  // namespace engine
