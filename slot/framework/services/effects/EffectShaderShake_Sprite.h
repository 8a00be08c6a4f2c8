#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Vector.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace TA::Tools {

// One shake level of the screen shake.
struct ShakeDtat {
    std::string _id;
    float _strength = 0;
    float _time = 0;
    int32_t _vibrato = 10;
    float _randomness = 90;
};

// Shakes the screen by a displacement shader on a sprite shown only while shaking.
class EffectShaderShake_Sprite : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> _effectImage;
    std::shared_ptr<engine::Material> _effectMat;
    std::vector<ShakeDtat> _shakeLevel;
    float _dispStrengthX = 0.01f;
    float _dispStrengthY = 0.01f;
    float _dispScrollSpeedX = 0;
    float _dispScrollSpeedY = 0;
    engine::Vector2 myVector;
    bool _isShake = false;

    void Play(int32_t level) { EffectShakeScreen(level); }
    void ResetShakeValue() { Reset(); }
    void EffectShakeScreen(int32_t level);
    void Reset();

private:
    bool TakeTargets();
    void SetShaderValues(float strengthX, float strengthY, float speedX, float speedY);
    // `vibrato` offsets a second of at most `strength`, each turned from the last by up to
    // `randomness` degrees, for `time` seconds; then Reset.
    engine::Coroutine DoShake(ShakeDtat level);

    engine::CoroutineHandle shake_;
    engine::Random random_{20240101};
};

}  // namespace TA::Tools
