#include "battle/DamageTextStack.h"

#include <algorithm>
#include <cmath>

float DamageTextStack::Place(double now, float height) {
    const float gap = 0.1f * height;
    const float top = kRows * (height + gap);
    float heights[kRemembered], needs[kRemembered];
    int n = 0;
    for (const Entry& e : live_) {
        const double age = now - e.time;
        if (age < 0 || age >= kLife) continue;
        heights[n] = e.offset + kRise * static_cast<float>(age / kLife);
        needs[n] = 0.5f * (height + e.height) + gap;
        ++n;
    }
    // The least room from `y` to a number still in the air (negative: overlap).
    auto clearance = [&](float y) {
        float c = 1e9f;
        for (int i = 0; i < n; ++i) c = std::min(c, std::fabs(y - heights[i]) - needs[i]);
        return c;
    };
    // At the damage point, or just above one of the numbers in the air: the
    // lowest of those that is clear wins; with none clear, the roomiest.
    float best = 0, bestRoom = clearance(0);
    bool clear = bestRoom >= 0;
    for (int i = 0; i < n; ++i) {
        const float y = heights[i] + needs[i];
        if (y > top) continue;
        const float room = clearance(y) + 1e-5f;
        if (room >= 0 ? (!clear || y < best) : (!clear && room > bestRoom)) {
            if (room >= 0) clear = true;
            best = y;
            bestRoom = room;
        }
    }
    live_[next_] = {now, best, height};
    next_ = (next_ + 1) % kRemembered;
    return best;
}
