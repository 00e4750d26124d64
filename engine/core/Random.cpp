/*
 * Draws from one shared generator, seeded with 1 until InitState is called. Draws advance it, so
 * repeating a run needs the same seed and the same order of calls.
 */
#include "engine/core/Random.h"

#include <utility>

namespace engine {
namespace {
struct State {
    uint64_t seed = 1;
    std::mt19937_64 gen{1};
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void Random::InitState(uint64_t seed) {
    S().seed = seed;
    S().gen.seed(seed);
}
uint64_t Random::Seed() { return S().seed; }
std::mt19937_64& Random::Generator() { return S().gen; }

int Random::Range(int a, int b) {
    if (a > b) std::swap(a, b);
    std::uniform_int_distribution<int> d(a, b);
    return d(S().gen);
}

float Random::Range(float a, float b) {
    // Equal ends return without advancing the generator.
    if (a == b) return a;
    if (a > b) std::swap(a, b);
    std::uniform_real_distribution<float> d(a, b);
    float v = d(S().gen);
    // Keeps a result rounded past the upper end within range.
    return v > b ? b : v;
}

float Random::Value() {
    std::uniform_real_distribution<float> d(0.0f, 1.0f);
    return d(S().gen);
}

}  // namespace engine
