#pragma once

#include "engine/object/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <string>

namespace TA::Tools {

// Drives one float of a material: from the scene's animation each frame, or by a tween.
class ShaderAnimEffect : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> Mat;
    std::string variableName;
    float variableAnimValue = 0;
    bool UseAnimation = true;
    float From = 0;
    float To = 0;
    float Duraction = 0;
    std::shared_ptr<engine::Material> _mat;

    void PlayEffect();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override {
        if (tween_) tween_.Kill();
    }

private:
    engine::Tween tween_;
};

}  // namespace TA::Tools
