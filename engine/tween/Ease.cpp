/*
 * Turns the progress t of a tween into an eased value and registers the curve names used by scene
 * files. EvaluateEase picks a formula by enum value; the curves run from 0 at t = 0 to 1 at t = 1,
 * apart from rounding. t is expected in that range and is not clamped. The back curves read s as
 * overshoot, the elastic ones read it as amplitude together with period, and the others ignore
 * both.
 */
#include "engine/tween/Ease.h"

#include "engine/reflect/TypeBuilder.h"

#include <cmath>

// Components name their ease in scene files: do not renumber.
ENGINE_ENUM(engine::Ease, "engine.Ease",
            {{0, "Unset"},         {1, "Linear"},      {2, "InSine"},     {3, "OutSine"},     {4, "InOutSine"},
             {5, "InQuad"},        {6, "OutQuad"},     {7, "InOutQuad"},  {8, "InCubic"},     {9, "OutCubic"},
             {10, "InOutCubic"},   {11, "InQuart"},    {12, "OutQuart"},  {13, "InOutQuart"}, {14, "InQuint"},
             {15, "OutQuint"},     {16, "InOutQuint"}, {17, "InExpo"},    {18, "OutExpo"},    {19, "InOutExpo"},
             {20, "InCirc"},       {21, "OutCirc"},    {22, "InOutCirc"}, {23, "InElastic"},  {24, "OutElastic"},
             {25, "InOutElastic"}, {26, "InBack"},     {27, "OutBack"},   {28, "InOutBack"},  {29, "InBounce"},
             {30, "OutBounce"},    {31, "InOutBounce"}});
// Only the first and last curves are compared here, so the entries between them must be kept in
// step with the enum by hand.
static_assert(static_cast<int>(engine::Ease::Linear) == 1 && static_cast<int>(engine::Ease::InOutBounce) == 31,
              "the names above follow the declaration order");

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;

float Pow2(float exponent) { return static_cast<float>(std::pow(2.0, static_cast<double>(exponent))); }
float Sin(float x) { return static_cast<float>(std::sin(static_cast<double>(x))); }
float Cos(float x) { return static_cast<float>(std::cos(static_cast<double>(x))); }
float Sqrt(float x) { return static_cast<float>(std::sqrt(static_cast<double>(x))); }

// Phase shift of the elastic wave; an amplitude below 1 cannot reach the end value, so it is raised.
float ElasticShift(float& amplitude, float period) {
    // The amplitude is written back to the caller, which scales its wave with it. The shift makes
    // amplitude * sin(shift * 2 pi / period) equal 1, which lets the wave meet the end value. For
    // amplitude 1 that is a quarter period; for amplitude 2 and period 0.3 it is 0.3 / 12 = 0.025.
    if (amplitude < 1) {
        amplitude = 1;
        return period / 4;
    }
    return period / kTwoPi * static_cast<float>(std::asin(1.0 / static_cast<double>(amplitude)));
}

// Four parabolas with one steepness, each later one moved to its own low point: 0.75, 0.9375, then
// 0.984375. Since 7.5625 is 2.75 squared, neighbouring arcs meet at 1. For t = 0.5 the second arc
// applies: t becomes about -0.04545 and the result is 0.765625.
float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// OutBounce turned round in both time and value, so t = 0.5 gives 1 - 0.765625 = 0.234375.
float InBounce(float t) { return 1 - OutBounce(1 - t); }

}  // namespace

float EvaluateEase(Ease ease, float t, float s, float period) {
    switch (ease) {
        // Unset shares the OutQuad formula, so a tween with no chosen ease still slows towards its
        // end.
        case Ease::Unset:
        case Ease::OutQuad: return -t * (t - 2);
        case Ease::Linear: return t;
        case Ease::InSine: return -Cos(t * kHalfPi) + 1;
        case Ease::OutSine: return Sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (Cos(kPi * t) - 1);
        case Ease::InQuad: return t * t;
        case Ease::InOutQuad:
            // Doubling t gives each half of the curve its own unit range. For t = 0.75, t becomes
            // 1.5, then 0.5, and the result is 0.875.
            t *= 2;
            if (t < 1) return 0.5f * t * t;
            t -= 1;
            return -0.5f * (t * (t - 2) - 1);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: t -= 1; return t * t * t + 1;
        case Ease::InOutCubic:
            t *= 2;
            if (t < 1) return 0.5f * t * t * t;
            // Moves the second half to -1..0, where the power term fades to 0 at the end. For t =
            // 0.75 the cubic gives 0.5 * (-0.125 + 2) = 0.9375.
            t -= 2;
            return 0.5f * (t * t * t + 2);
        case Ease::InQuart: return t * t * t * t;
        // An even power loses the sign of t, so it is negated here, unlike in the cubic and
        // quintic forms.
        case Ease::OutQuart: t -= 1; return -(t * t * t * t - 1);
        case Ease::InOutQuart:
            t *= 2;
            if (t < 1) return 0.5f * t * t * t * t;
            t -= 2;
            return -0.5f * (t * t * t * t - 2);
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: t -= 1; return t * t * t * t * t + 1;
        case Ease::InOutQuint:
            t *= 2;
            if (t < 1) return 0.5f * t * t * t * t * t;
            t -= 2;
            return 0.5f * (t * t * t * t * t + 2);
        // The power would give 2^-10 at t = 0, not 0, so that end is returned exactly.
        case Ease::InExpo: return t == 0 ? 0 : Pow2(10 * (t - 1));
        case Ease::OutExpo: return t == 1 ? 1 : -Pow2(-10 * t) + 1;
        case Ease::InOutExpo:
            if (t == 0) return 0;
            if (t == 1) return 1;
            t *= 2;
            if (t < 1) return 0.5f * Pow2(10 * (t - 1));
            return 0.5f * (-Pow2(-10 * (t - 1)) + 2);
        case Ease::InCirc: return -(Sqrt(1 - t * t) - 1);
        case Ease::OutCirc: t -= 1; return Sqrt(1 - t * t);
        case Ease::InOutCirc:
            t *= 2;
            if (t < 1) return -0.5f * (Sqrt(1 - t * t) - 1);
            t -= 2;
            return 0.5f * (Sqrt(1 - t * t) + 1);
        case Ease::InElastic: {
            if (t == 0) return 0;
            if (t == 1) return 1;
            // A period of 0 selects the default, which also keeps the divisions below from
            // dividing by zero.
            if (period == 0) period = 0.3f;
            float shift = ElasticShift(s, period);
            t -= 1;
            return -(s * Pow2(10 * t) * Sin((t - shift) * kTwoPi / period));
        }
        case Ease::OutElastic: {
            if (t == 0) return 0;
            if (t == 1) return 1;
            if (period == 0) period = 0.3f;
            float shift = ElasticShift(s, period);
            return s * Pow2(-10 * t) * Sin((t - shift) * kTwoPi / period) + 1;
        }
        case Ease::InOutElastic: {
            if (t == 0) return 0;
            t *= 2;
            // t is already doubled, so 2 here is the end of the tween.
            if (t == 2) return 1;
            if (period == 0) period = 0.3f * 1.5f;
            float shift = ElasticShift(s, period);
            t -= 1;
            // The first half grows the wave towards the middle; the second lets it die away around
            // 1.
            if (t < 0) return -0.5f * (s * Pow2(10 * t) * Sin((t - shift) * kTwoPi / period));
            return s * Pow2(-10 * t) * Sin((t - shift) * kTwoPi / period) * 0.5f + 1;
        }
        // A positive s makes the curve dip below 0 first: with s = 1, t = 0.25 gives -0.03125.
        case Ease::InBack: return t * t * ((s + 1) * t - s);
        case Ease::OutBack: t -= 1; return t * t * ((s + 1) * t + s) + 1;
        case Ease::InOutBack:
            // Both halves use the enlarged overshoot, so they still meet at 0.5.
            s *= 1.525f;
            t *= 2;
            if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
            t -= 2;
            return 0.5f * (t * t * ((s + 1) * t + s) + 2);
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            // Each half runs a full bounce at half height: t = 0.25 gives 0.234375 * 0.5 =
            // 0.1171875.
            if (t < 0.5f) return InBounce(t * 2) * 0.5f;
            return OutBounce(t * 2 - 1) * 0.5f + 0.5f;
    }
    // Reached only by a value outside the listed cases, which then behaves as Linear.
    return t;
}

}  // namespace engine
