/*
 * Drives the ripples of a water material. UpdateWave claims the next slot and writes a ripple's
 * centre and strength into the material; LateUpdate then moves and weakens each live ripple every
 * frame until it clears the slot. The strength lives in the material, and waveAmplitude is the
 * copy read from it, which UpdateWave uses to tell whether a slot is free. Awake has to size the
 * arrays first, as UpdateWave refuses to work with arrays that are too short.
 */
#include "slot/games/NorvessaWater/RippleWaterCollisionControl.h"

#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace {

// Builds the shader property name for a slot, so Slot("_OffsetX", 3) gives "_OffsetX3". Slots
// count from 1, while the arrays count from 0.
std::string Slot(const char* name, int32_t n) { return name + std::to_string(n); }

}  // namespace

void RippleWaterCollisionControl::Awake() {
    if (!cam) cam = engine::Camera::main();
    waveRenderer = gameObject()->GetComponent<engine::Renderer>();
    // A negative arrayCount is treated as 0, because the cast to size_t would otherwise ask for a
    // huge array.
    waveAmplitude.assign(static_cast<size_t>(arrayCount > 0 ? arrayCount : 0), 0.0f);
    distance.assign(waveAmplitude.size(), 0.0f);
}

void RippleWaterCollisionControl::LateUpdate() {
    std::shared_ptr<engine::Material> material = waveRenderer ? waveRenderer->material() : nullptr;
    // The second bound matters if arrayCount is raised after Awake: slots beyond the sized arrays
    // are left alone.
    if (material)
        for (int32_t n = 1; n <= arrayCount && static_cast<size_t>(n) <= waveAmplitude.size(); ++n) {
            const auto k = static_cast<size_t>(n - 1);
            waveAmplitude[k] = material->GetFloat(Slot("_WaveAmplitude", n));
            if (waveAmplitude[k] > 0) {
                // One step per frame. With the default 0.15 an outward ripple is at 1.5 after ten
                // frames, while a reversed one shrinks from its starting distance by the same
                // step.
                distance[k] += reverseWave ? -speedWaveSpread : speedWaveSpread;
                material->SetFloat(Slot("_Distance", n), distance[k]);
                material->SetFloat(Slot("_WaveAmplitude", n), waveAmplitude[k] * waveAmplitudeDecreaseRate);
            }
            // Multiplying by the decrease rate never quite reaches zero in practice, so a faint
            // ripple is cut off here to free its slot. At the default rate of 0.98 a ripple of
            // strength 1 takes about 456 frames to get this low.
            if (waveAmplitude[k] < 0.0001f) {
                distance[k] = 0;
                material->SetFloat(Slot("_Distance", n), 0);
                material->SetFloat(Slot("_WaveAmplitude", n), 0);
            }
        }
    // Taps are handled after the update, so a ripple started by a tap first moves in the next
    // frame.
    CheckTap();
}

void RippleWaterCollisionControl::CheckTap() {
    if (!useClick || !cam || !engine::Input::GetMouseButtonUp(0)) return;
    const engine::Vector3 point = cam->ScreenToWorldPoint(engine::Input::mousePosition());
    if (useCollider) {
        engine::Collider* collider = colliderObject ? colliderObject->GetComponent<engine::Collider>() : nullptr;
        if (!collider) return;
        // A 2D hit: the pointer within the box's face, whatever its depth.
        const engine::Bounds box = engine::Physics::WorldBounds(*collider);
        if (!box.Contains(engine::Vector3(point.x, point.y, box.center.z))) return;
    } else if (point.x < -scaleRange.x || point.x > scaleRange.x || point.y < -scaleRange.y || point.y > scaleRange.y) {
        return;
    }
    UpdateWave(point.x, point.y, kRandomMagnitude);
}

void RippleWaterCollisionControl::UpdateWave(float position_x, float position_y, float magnitude) {
    if (arrayCount <= 0 || waveAmplitude.size() < static_cast<size_t>(arrayCount)) return;
    // Looks at the slot after the last one used. waveNumber counts from 1, so taken modulo
    // arrayCount it is already the zero-based index of the next slot: with 8 slots, 3 checks index
    // 3 (slot 4), and 8 checks index 0 (slot 1).
    if (waveAmplitude[static_cast<size_t>(waveNumber % arrayCount)] != 0) return;
    waveNumber = waveNumber + 1 > arrayCount ? 1 : waveNumber + 1;
    const int32_t n = waveNumber;
    const auto k = static_cast<size_t>(n - 1);
    std::shared_ptr<engine::Material> material = waveRenderer ? waveRenderer->material() : nullptr;
    waveAmplitude[k] = 0;
    distance[k] = reverseWave ? reverseWaveMaxDistance : 0;
    // A reversed ripple starts at its full distance, which the material must have before the
    // strength makes it visible. The outward start of 0 is what LateUpdate writes when it clears a
    // slot.
    if (reverseWave && material) material->SetFloat(Slot("_Distance", n), distance[k]);
    // An exact comparison is fine because the marker is passed as the same constant and not
    // calculated. Other values are used as given, without being held to the two bounds.
    if (magnitude == kRandomMagnitude)
        magnitude = (random_ ? *random_ : engine::Random::Global()).Range(minMagnitude, MaxMagnitude);
    if (!material) return;
    material->SetFloat(Slot("_OffsetX", n), position_x);
    material->SetFloat(Slot("_OffsetY", n), position_y);
    material->SetFloat(Slot("_WaveAmplitude", n), magnitude);
}

ENGINE_TYPE(RippleWaterCollisionControl, "RippleWaterCollisionControl") {
    using R = RippleWaterCollisionControl;
    type.Base<engine::Behaviour>()
        .Field("arrayCount", &R::arrayCount)
        .Field("waveNumber", &R::waveNumber)
        .Field("waveRenderer", &R::waveRenderer)
        .Field("targetMat", &R::targetMat)
        .Field("reverseWave", &R::reverseWave)
        .Field("reverseWaveMaxDistance", &R::reverseWaveMaxDistance)
        .Field("speedWaveSpread", &R::speedWaveSpread)
        .Field("waveAmplitudeDecreaseRate", &R::waveAmplitudeDecreaseRate)
        .Field("minMagnitude", &R::minMagnitude)
        .Field("MaxMagnitude", &R::MaxMagnitude)
        .Field("cam", &R::cam)
        .Field("useClick", &R::useClick)
        .Field("useCollider", &R::useCollider)
        .Field("colliderObject", &R::colliderObject)
        .Field("scaleRange", &R::scaleRange)
        .Field("size", &R::size);
}
