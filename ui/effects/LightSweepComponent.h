#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/runtime/Vector.h"
#include "ui/effects/TweenVector2.h"

#include <map>
#include <memory>

namespace Game::LightSweep {

// A 2D tween whose value stays in itself; the sweep reads it.
class TweenLightSweep : public TweenVector2 {
public:
    TweenLightSweep() = default;
    TweenLightSweep(const TweenLightSweep& other) : TweenVector2(other) {}
    engine::Vector2 Value() const override { return value_; }
    void SetValue(engine::Vector2 value) override { value_ = value; }

protected:
    void OnAwake() override {}
    void OnStart() override {}

private:
    engine::Vector2 value_;
};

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
        : Behaviour(other), _material(other._material), _basicSweepSetting(other._basicSweepSetting), _sweepSetting(other._sweepSetting) {}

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

// The scene's light sweeps by source material and by shared copy.
class LightSweepManager : public engine::Behaviour {
public:
    LightSweepManager() = default;
    LightSweepManager(const LightSweepManager& other) : Behaviour(other) {}

    static LightSweepManager* Instance();
    // The shared copy for a source material; the material itself when no sweep owns it.
    std::shared_ptr<engine::Material> GetSharedMaterial(const std::shared_ptr<engine::Material>& orignal);
    void Play(const std::shared_ptr<engine::Material>& sharedMaterial);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Build();
    bool built_ = false;
    std::map<const engine::Material*, engine::Ref<LightSweepComponent>> Pool;
    std::map<const engine::Material*, engine::Ref<LightSweepComponent>> SharedPool;
};

// Swap a sibling's material for the scene's shared sweep copy once, then remove themselves.
class GraphicOfLSM : public engine::Behaviour {
public:
    GraphicOfLSM() = default;
    GraphicOfLSM(const GraphicOfLSM& other) : Behaviour(other) {}

protected:
    void Start() override;
};

class RendererOfLSM : public engine::Behaviour {
public:
    RendererOfLSM() = default;
    RendererOfLSM(const RendererOfLSM& other) : Behaviour(other) {}

protected:
    void Start() override;
};

}  // namespace Game::LightSweep
