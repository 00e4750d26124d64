#pragma once
// Easing curves of the tweens: progress 0..1 in, eased progress out (0 at 0,
// 1 at 1; the back curves overshoot in between).
namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,  // the tweens' default: quick start, gentle stop
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

// How a looping tween starts its next pass: from the start again, or back
// the way it came (ping-pong).
enum class LoopType { Restart, Yoyo };

inline constexpr float kDefaultOvershoot = 1.70158f;

float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine
