#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Vector.h"
#include "ui/effects/SliderLight.h"

#include <string>
#include <vector>

// The older sweep: slides a blend texture across one renderer while two particle systems follow
// the light, in colour and size sets chosen by index.
class LightSweep : public engine::Behaviour {
public:
    std::vector<SliderLight::Info> Infos;
    int32_t InfoIndex = 0;
    engine::Ref<engine::Renderer> LightRender;
    engine::Vector2 StartOffSet{0, 1};
    engine::Vector2 TargetOffSet{0, 0};
    engine::Vector3 StartPos{-100, 0.2f, -355};
    float Duration = 5;
    engine::Ref<engine::ParticleSystem> p1;
    engine::Ref<engine::ParticleSystem> p2;
    std::string doid;

    LightSweep() = default;
    LightSweep(const LightSweep& other) = default;

    void Set(int32_t infoIndex);
    void Play() { Play(InfoIndex); }
    void Play(int32_t infoIndex);
    void Stop();
    void OnFadeOut() {}

protected:
    void Start() override;

private:
    void ShowParticles(bool show);
    void Follow(float x);
};
