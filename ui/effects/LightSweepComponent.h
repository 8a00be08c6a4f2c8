#pragma once

#include "ui/effects/TweenLightSweep.h"

#include "engine/anim/AnimationCurve.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/runtime/Vector.h"

#include <functional>
#include <memory>

namespace Game::LightSweep {

// One pass of a sweep: from, to, a random delay and a duration (0: never plays).
struct SweepSetting {
    engine::Vector2 From;
    engine::Vector2 To;
    float MinDelay = 0;
    float MaxDelay = 0;
    float Duration = 0;
    engine::AnimationCurve Curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::Ref<TweenLightSweep> TweenUV;

    void PlayForward();
    void VisitRefs(const std::function<void(engine::RefBase&)>& visit) { visit(TweenUV); }
};

// Owns a copy of one material and animates its two sweep offsets: a basic sweep that repeats and
// an extra one played on request. Any number of graphics share the copy.
class LightSweepComponent : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> _material;
    SweepSetting _basicSweepSetting;
    SweepSetting _sweepSetting;

    LightSweepComponent() = default;
    LightSweepComponent(const LightSweepComponent& other)
        : Behaviour(other),
          _material(other._material),
          _basicSweepSetting(other._basicSweepSetting),
          _sweepSetting(other._sweepSetting) {}

    const engine::Material* MaterialId() const { return _material.get(); }
    const std::shared_ptr<engine::Material>& SharedMaterial();
    const engine::Material* SharedMaterialId() { return SharedMaterial().get(); }
    void Play() { _sweepSetting.PlayForward(); }

protected:
    void Awake() override;
    void Start() override;

private:
    std::shared_ptr<engine::Material> shared_;
};

}  // namespace Game::LightSweep
