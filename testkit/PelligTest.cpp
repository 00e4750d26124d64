/*
 * On start, draws 100000 random numbers, sorts each into one of five buckets and logs the five
 * counts in one line.
 */
#include "testkit/PelligTest.h"

#include "core/DebugCustom.h"
#include "core/TextFormat.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"

REGISTER_COMPONENT(PelligTest)

std::array<int, 5> PelligTest::Count(int draws) {
    std::array<int, 5> c{};
    for (int i = 0; i < draws; ++i) {
        int v = engine::Random::Range(1, 1000);
        // The bounds are inclusive and tested in rising order, so 500 counts in c[0], 501 in c[1]
        // and 951 in c[4].
        if (v <= 500)
            ++c[0];
        else if (v <= 700)
            ++c[1];
        else if (v <= 850)
            ++c[2];
        else if (v <= 950)
            ++c[3];
        else
            ++c[4];
    }
    return c;
}

void PelligTest::Start() {
    auto c = Count(100000);
    DebugCustom::Log(
        TextFormat::Format("type1={0},type2={1},type3={2},type4={3},type5={4}", c[0], c[1], c[2], c[3], c[4]));
}
