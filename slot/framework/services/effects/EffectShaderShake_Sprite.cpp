/*
 * Shakes a sprite by driving displacement values of its material. A request picks a level, shows
 * the sprite and starts a coroutine that changes the displacement direction step by step, then
 * zeroes the values and hides the sprite. _isShake is the shared switch: the coroutine runs only
 * while it is set, and Reset clears it. At most one shake is meant to run, its handle kept in
 * shake_.
 */
#include "slot/framework/services/effects/EffectShaderShake_Sprite.h"

#include "engine/assets/ValueConverters.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace TA::Tools {

// References already set are kept; otherwise the renderer comes from this object and the material
// from that renderer. SetShaderValues uses the material unchecked, so callers test this result
// first.
bool EffectShaderShake_Sprite::TakeTargets() {
    if (!_effectImage) _effectImage = GetComponent<engine::SpriteRenderer>();
    if (!_effectMat && _effectImage) _effectMat = _effectImage->material();
    return _effectImage && _effectMat;
}

void EffectShaderShake_Sprite::SetShaderValues(float strengthX, float strengthY, float speedX, float speedY) {
    _effectMat->SetFloat("_StrengthX", strengthX);
    _effectMat->SetFloat("_StrengthY", strengthY);
    _effectMat->SetFloat("_DisplacementScrollSpeedX", speedX);
    _effectMat->SetFloat("_DisplacementScrollSpeedY", speedY);
}

void EffectShaderShake_Sprite::EffectShakeScreen(int32_t level) {
    if (level < 0 || static_cast<size_t>(level) >= _shakeLevel.size()) {
        engine::Log::Error("TA.Tools.EffectShaderShake_Sprite",
                           "[EffectShaderShake_Sprite] no shake level " + std::to_string(level));
        return;
    }
    if (!TakeTargets()) return;
    // The strengths are starting values that DoShake overwrites; the scroll speeds stay for the
    // whole shake.
    SetShaderValues(_dispStrengthX, _dispStrengthY, _dispScrollSpeedX, _dispScrollSpeedY);
    _isShake = true;
    _effectImage->SetEnabled(true);
    // Two running shakes would write the same material values in turn, so the earlier one is
    // stopped.
    if (shake_) StopCoroutine(shake_);
    shake_ = StartCoroutine(DoShake(_shakeLevel[static_cast<size_t>(level)]));
}

// The level is taken by value, so a suspended shake does not depend on the _shakeLevel list.
engine::Coroutine EffectShaderShake_Sprite::DoShake(ShakeDtat level) {
    // _vibrato counts direction changes per second: 0.5 seconds at 10 gives 5 steps of 0.1
    // seconds. At least one step is kept so that the division below is valid.
    const int32_t steps =
        std::max(1, static_cast<int32_t>(std::lround(level._time * static_cast<float>(level._vibrato))));
    const float stepTime = level._time / static_cast<float>(steps);
    float angle = random_.Range(0, 360);
    float elapsed = 0;
    for (int32_t step = 0; step < steps && _isShake; ++step) {
        // Half a turn plus a random deviation makes the picture swing back and forth: with no
        // randomness, 30 degrees goes to 210 and then to 390, which is 30 again.
        angle += random_.Range(-level._randomness, level._randomness) + 180;
        const float radians = angle * std::numbers::pi_v<float> / 180;
        myVector = engine::Vector2(std::cos(radians), std::sin(radians)) * level._strength;
        // Step ends are measured from the start of the shake, so a late frame does not lengthen
        // it: if step 0 of 0.1 seconds ends at 0.12, step 1 still ends at 0.2. A step whose end
        // has already passed draws no frame.
        for (const float until = stepTime * static_cast<float>(step + 1); elapsed < until && _isShake;) {
            _effectMat->SetFloat("_StrengthX", myVector.x);
            _effectMat->SetFloat("_StrengthY", myVector.y);
            co_yield nullptr;
            elapsed += engine::Time::deltaTime();
        }
    }
    shake_ = engine::CoroutineHandle();
    // When Reset itself ended the shake, the flag is already clear and the values need no second
    // clearing.
    if (_isShake) Reset();
}

void EffectShaderShake_Sprite::Reset() {
    // Cleared before the targets are checked, so a running shake ends at its next resume even when
    // there is no sprite or material.
    _isShake = false;
    myVector = engine::Vector2(0, 0);
    if (!TakeTargets()) return;
    SetShaderValues(0, 0, 0, 0);
    _effectImage->SetEnabled(false);
}

}  // namespace TA::Tools

ENGINE_TYPE(TA::Tools::ShakeDtat, "TA.Tools.ShakeDtat") {
    using TA::Tools::ShakeDtat;
    type.Field("_id", &ShakeDtat::_id)
        .Field("_strength", &ShakeDtat::_strength)
        .Field("_time", &ShakeDtat::_time)
        .Field("_vibrato", &ShakeDtat::_vibrato)
        .Field("_randomness", &ShakeDtat::_randomness);
}
ENGINE_TYPE(TA::Tools::EffectShaderShake_Sprite, "TA.Tools.EffectShaderShake_Sprite") {
    using TA::Tools::EffectShaderShake_Sprite;
    type.Base<engine::Behaviour>()
        .Field("_effectImage", &EffectShaderShake_Sprite::_effectImage)
        .Field("_effectMat", &EffectShaderShake_Sprite::_effectMat)
        .Field("_shakeLevel", &EffectShaderShake_Sprite::_shakeLevel)
        .Field("_dispStrengthX", &EffectShaderShake_Sprite::_dispStrengthX)
        .Field("_dispStrengthY", &EffectShaderShake_Sprite::_dispStrengthY)
        .Field("_dispScrollSpeedX", &EffectShaderShake_Sprite::_dispScrollSpeedX)
        .Field("_dispScrollSpeedY", &EffectShaderShake_Sprite::_dispScrollSpeedY)
        .Field("myVector", &EffectShaderShake_Sprite::myVector)
        .Field("_isShake", &EffectShaderShake_Sprite::_isShake)
        .Method("Play", &EffectShaderShake_Sprite::Play)
        .Method("ResetShakeValue", &EffectShaderShake_Sprite::ResetShakeValue);
}

namespace {
// Registers the level struct as a record during static initialisation, so that values of this type
// can be read from data.
[[maybe_unused]] const bool kRecords = [] {
    engine::ValueConverters::RegisterRecord<TA::Tools::ShakeDtat>();
    return true;
}();
}  // namespace
