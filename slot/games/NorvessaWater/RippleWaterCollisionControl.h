#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Vector.h"

#include <cstdint>
#include <memory>
#include <vector>

// A water surface with up to `arrayCount` expanding ripples, kept in its material's slots 1 to
// `arrayCount` ("_WaveAmplitude" n, "_Distance" n, "_OffsetX" n, "_OffsetY" n). Slots are used in
// turn; a request that would reuse a live slot is dropped. Taps can start ripples too.
class RippleWaterCollisionControl : public engine::Behaviour {
public:
    static constexpr float kRandomMagnitude = -999;

    int32_t arrayCount = 8;
    int32_t waveNumber = 1;  // the slot used last
    std::vector<float> waveAmplitude;
    std::vector<float> distance;
    engine::Ref<engine::Renderer> waveRenderer;
    std::shared_ptr<engine::Material> targetMat;
    bool reverseWave = false;
    float reverseWaveMaxDistance = 0;
    float speedWaveSpread = 0.15f;
    float waveAmplitudeDecreaseRate = 0.98f;
    float minMagnitude = 1;
    float MaxMagnitude = 2;
    engine::Ref<engine::Camera> cam;
    bool useClick = false;
    bool useCollider = false;
    engine::Ref<engine::GameObject> colliderObject;
    engine::Vector2 scaleRange{1, 1};
    engine::Vector2 size{1, 1};

    RippleWaterCollisionControl() = default;
    RippleWaterCollisionControl(const RippleWaterCollisionControl&) = default;

    // A ripple at a world position; kRandomMagnitude draws one between the two bounds.
    void UpdateWave(float position_x, float position_y, float magnitude);
    // The random source of drawn magnitudes; a seeded one makes them repeatable.
    void SetRandom(engine::Random* random) { random_ = random; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void CheckTap();

    engine::Random* random_ = nullptr;
};
