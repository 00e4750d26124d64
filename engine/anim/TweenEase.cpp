/*
 * Maps linear progress to eased progress with a closed-form polynomial per curve; calls share no
 * state, and only the back curves read the overshoot s.
 */
#include "engine/anim/TweenEase.h"

namespace engine {

float EaseValue(Ease ease, float t, float s) {
    // Progress outside the range snaps to exactly 0 or 1, so the end values carry no rounding
    // error.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            float u = 2 * t - 2;
            return 0.5f * u * u * u + 1;
        }
        case Ease::InBack: return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            // With s = 1.70158 and t = 0.5, u is -0.5 and the result is 0.25 * 0.35079 + 1, about
            // 1.088, already past the end.
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            float s2 = s * 1.525f;
            float u = t * 2;
            if (u < 1) return 0.5f * (u * u * ((s2 + 1) * u - s2));
            u -= 2;
            return 0.5f * (u * u * ((s2 + 1) * u + s2) + 2);
        }
    }
    return t;
}

}  // namespace engine
