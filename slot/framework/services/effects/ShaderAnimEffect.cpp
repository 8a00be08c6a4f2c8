/*
 * Animates one float of the material an image really renders with. Start finds that material,
 * Update copies the animated value into it each frame while UseAnimation is set, and PlayEffect
 * tweens the same float from its present value to To. Without _mat, neither of the last two does
 * anything.
 */
#include "slot/framework/services/effects/ShaderAnimEffect.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace TA::Tools {

void ShaderAnimEffect::Start() {
    if (_mat) return;
    engine::Image* image = GetComponent<engine::Image>();
    if (!image) return;
    // The material the image would draw `Mat` with, masking included.
    std::shared_ptr<engine::Material> previous = image->material();
    // Mat sits on the image only long enough to fetch its rendering material, then the previous
    // one goes back.
    image->SetMaterial(Mat);
    _mat = image->materialForRendering();
    image->SetMaterial(previous);
    // Replaces the name stored in the scene, but only on this path: when _mat was already
    // assigned, Start has returned and the name is kept.
    variableName = "_ShinyFX_Ctrl";
}

void ShaderAnimEffect::Update() {
    if (_mat && UseAnimation) _mat->SetFloat(variableName, variableAnimValue);
}

void ShaderAnimEffect::PlayEffect() {
    if (!_mat) return;
    // Ends a tween still running, so that two do not write the same float.
    if (tween_) tween_.Kill();
    // The tween holds the material weakly and so does not keep it alive; once it is gone, reads
    // give 0 and writes are skipped. The name is copied, so changing variableName later does not
    // redirect a running tween.
    std::weak_ptr<engine::Material> target = _mat;
    const std::string name = variableName;
    tween_ = engine::Tweens::To(
        [target, name] {
            auto m = target.lock();
            return m ? m->GetFloat(name) : 0.0f;
        },
        [target, name](float value) {
            if (auto m = target.lock()) m->SetFloat(name, value);
        },
        To, Duraction);
}

}  // namespace TA::Tools

ENGINE_TYPE(TA::Tools::ShaderAnimEffect, "TA.Tools.ShaderAnimEffect") {
    using TA::Tools::ShaderAnimEffect;
    type.Base<engine::Behaviour>()
        .Field("Mat", &ShaderAnimEffect::Mat)
        .Field("variableName", &ShaderAnimEffect::variableName)
        .Field("variableAnimValue", &ShaderAnimEffect::variableAnimValue)
        .Field("UseAnimation", &ShaderAnimEffect::UseAnimation)
        .Field("From", &ShaderAnimEffect::From)
        .Field("To", &ShaderAnimEffect::To)
        .Field("Duraction", &ShaderAnimEffect::Duraction)
        .Method("PlayEffect", &ShaderAnimEffect::PlayEffect);
}
