/*
 * Computes launch speeds, plane projections and fast sines; FastSin and FastCos wrap the angle
 * once and then share one parabola, the cosine by shifting its argument a quarter turn.
 */
#include "core/MathUtils.h"

#include <cmath>
#include <string>

#include "core/DebugCustom.h"
#include "core/TextFormat.h"

namespace {

constexpr float kPi = 3.14159274f;
constexpr float kFourOverPi = 1.2732395f;
constexpr float kFourOverPiSquared = 0.40528473f;

float WrapOnce(float angle) {
    if (angle < -kPi)
        angle += MathUtils::DOUBLE_PI;
    else if (angle > kPi)
        angle -= MathUtils::DOUBLE_PI;
    return angle;
}

float ParabolicSin(float angle) {
    float y = kFourOverPi * angle - kFourOverPiSquared * angle * std::fabs(angle);
    return y + 0.225f * (y * std::fabs(y) - y);
}

}  // namespace

float MathUtils::CalculateLaunchSpeed(float distance, float yOffset, float gravity, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float speed =
        distance * std::sqrt(gravity) * std::sqrt(1.0f / c) / std::sqrt(2.0f * distance * s + 2.0f * yOffset * c);
    // A negative value under a root or a zero divisor ends as NaN or infinity and fails here.
    if (std::isfinite(speed)) return speed;
    DebugCustom::LogWarning(TextFormat::Format(
        "[CalculateLaunchSpeed] No launch speed reaches the target: distance={0}, yOffset={1}, gravity={2}, angle={3}",
        distance, yOffset, gravity, angle));
    return 0.0f;
}

engine::Vector3 MathUtils::ProjectVectorOnPlane(engine::Vector3 planeNormal, engine::Vector3 vector) {
    return vector - planeNormal * engine::Vector3::Dot(vector, planeNormal);
}

float MathUtils::FastSin(float angle) { return ParabolicSin(WrapOnce(angle)); }

float MathUtils::FastCos(float angle) {
    angle = WrapOnce(angle) + HALF_PI;
    // The shift can leave the parabola's range: 3 becomes 4.57, then -1.71.
    if (angle > kPi) angle -= DOUBLE_PI;
    return ParabolicSin(angle);
}
