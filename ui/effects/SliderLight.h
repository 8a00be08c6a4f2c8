#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Vector.h"

#include <string>
#include <vector>

// A band of light sliding across an object again and again: a tinted light texture whose offset
// tweens from a start to a target, repeating while it plays.
class SliderLight : public engine::Behaviour {
public:
    struct Info {
        engine::Color LightColor;
        float SliderDuration = 0;
        engine::Color pColor;
        float pSizeMax = 0;
        float pSizeMin = 0;
    };

    std::vector<Info> Infos;
    int32_t InfoIndex = 0;
    engine::Ref<engine::Renderer> LightRender;
    engine::Vector2 StartOffSet{0, 1};
    engine::Vector2 TargetOffSet{0, 0};
    engine::Vector3 StartPos{-100, 0.2f, -355};
    float Duration = 5;
    std::string doid;

    SliderLight() = default;
    SliderLight(const SliderLight& other) = default;

    void Set(int32_t infoIndex);
    void Play() { Play(InfoIndex); }
    void Play(int32_t infoIndex);
    void Stop();
    void OnFadeOut() {}

protected:
    void Start() override;
};
