/*
 * Runs an endless texture-offset tween on the material of LightRender, while the tint and the
 * enabled flag go to the renderer on this object itself. Start stores the object's name as the
 * tween id, Play tags the tween with it and Stop kills by it, so Start has to run before Play for
 * a later Stop to find the tween.
 */
#include "ui/effects/SliderLight.h"

#include "engine/assets/ValueConverters.h"
#include "engine/object/GameObject.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"

using namespace engine;

ENGINE_TYPE(SliderLight::Info, "SliderLight.Info") {
    using I = SliderLight::Info;
    type.Field("LightColor", &I::LightColor)
        .Field("SliderDuration", &I::SliderDuration)
        .Field("pColor", &I::pColor)
        .Field("pSizeMax", &I::pSizeMax)
        .Field("pSizeMin", &I::pSizeMin);
}
// Play is overloaded, so the cast selects the version without arguments, which uses the current
// InfoIndex.
ENGINE_TYPE(SliderLight, "SliderLight") {
    type.Base<Behaviour>()
        .Field("Infos", &SliderLight::Infos)
        .Field("InfoIndex", &SliderLight::InfoIndex)
        .Field("LightRender", &SliderLight::LightRender)
        .Field("StartOffSet", &SliderLight::StartOffSet)
        .Field("TargetOffSet", &SliderLight::TargetOffSet)
        .Field("StartPos", &SliderLight::StartPos)
        .Field("Duration", &SliderLight::Duration)
        .Method("Play", static_cast<void (SliderLight::*)()>(&SliderLight::Play))
        .Method("Stop", &SliderLight::Stop)
        .Method("OnFadeOut", &SliderLight::OnFadeOut);
}

namespace {

// The constant exists so that its initializer registers the Info record during static
// initialization.
[[maybe_unused]] const bool kRecords = [] {
    ValueConverters::RegisterRecord<SliderLight::Info>();
    return true;
}();

}  // namespace

void SliderLight::Set(int32_t infoIndex) {
    if (infoIndex < 0) return;
    InfoIndex = infoIndex;
    // An index past the end is still remembered, but tint and Duration stay: with two infos,
    // Set(5) changes InfoIndex alone.
    if (static_cast<size_t>(infoIndex) >= Infos.size()) return;
    const Info& info = Infos[static_cast<size_t>(infoIndex)];
    if (Renderer* own = GetComponent<Renderer>())
        if (std::shared_ptr<Material> material = own->material()) material->SetColor("_Color", info.LightColor);
    Duration = info.SliderDuration;
}

void SliderLight::Play(int32_t infoIndex) {
    Renderer* light = LightRender.Get();
    if (!light) return;
    // Has to come before the tween is built, since Duration is read at that moment.
    Set(infoIndex);
    std::shared_ptr<Material> material = light->material();
    if (!material) return;
    material->SetTextureOffset("_MainTex", StartOffSet);
    // Both lambdas share ownership of the material, so it stays alive for as long as the tween
    // holds them.
    Tweens::To([material] { return material->GetTextureOffset("_MainTex"); },
               [material](const Vector2& offset) { material->SetTextureOffset("_MainTex", offset); }, TargetOffSet,
               Duration)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart)
        .SetDelay(1)
        .SetId(doid)
        .OnStart(engine::WeakBind(this, [](SliderLight& live) {
            if (Renderer* own = live.GetComponent<Renderer>()) own->SetEnabled(true);
        }));
}

void SliderLight::Stop() {
    Tweens::Kill(TweenId(doid));
    if (Renderer* own = GetComponent<Renderer>()) own->SetEnabled(false);
}

void SliderLight::Start() { doid = gameObject()->name(); }
