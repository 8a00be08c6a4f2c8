/*
 * Moves the blend texture of LightRender with a looping tween and places two particle systems to
 * match. Play applies an entry of Infos, resets the offset and starts the tween, which passes each
 * new offset to Follow. Stop kills the tween and hides the particles and this object's renderer.
 * Play and Stop refer to the same tween through doid, which Start fills with the object's name.
 */
#include "ui/effects/LightSweep.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Random.h"
#include "engine/tween/Tweens.h"

using namespace engine;

ENGINE_TYPE(LightSweep, "LightSweep") {
    type.Base<Behaviour>()
        .Field("Infos", &LightSweep::Infos)
        .Field("InfoIndex", &LightSweep::InfoIndex)
        .Field("LightRender", &LightSweep::LightRender)
        .Field("StartOffSet", &LightSweep::StartOffSet)
        .Field("TargetOffSet", &LightSweep::TargetOffSet)
        .Field("StartPos", &LightSweep::StartPos)
        .Field("Duration", &LightSweep::Duration)
        .Field("p1", &LightSweep::p1)
        .Field("p2", &LightSweep::p2)
        .Method("Play", static_cast<void (LightSweep::*)()>(&LightSweep::Play))
        .Method("Stop", &LightSweep::Stop)
        .Method("OnFadeOut", &LightSweep::OnFadeOut);
}

void LightSweep::Start() {
    ShowParticles(false);
    doid = gameObject()->name();
}

void LightSweep::ShowParticles(bool show) {
    // Either reference may be unset; the renderer is switched along with the particle system, so
    // particles still alive vanish at once when hidden.
    for (ParticleSystem* particles : {p1.Get(), p2.Get()}) {
        if (!particles) continue;
        if (show)
            particles->Play();
        else
            particles->Stop();
        if (Renderer* renderer = particles->GetComponent<Renderer>()) renderer->SetEnabled(show);
    }
}

void LightSweep::Set(int32_t infoIndex) {
    if (infoIndex < 0) return;
    InfoIndex = infoIndex;
    // An index past the end is still stored, but colour, duration and particles keep their present
    // values; a negative one changes nothing at all.
    if (static_cast<size_t>(infoIndex) >= Infos.size()) return;
    const SliderLight::Info& info = Infos[static_cast<size_t>(infoIndex)];
    if (SpriteRenderer* sprite = GetComponent<SpriteRenderer>()) sprite->color = info.LightColor;
    Duration = info.SliderDuration;
    for (ParticleSystem* particles : {p1.Get(), p2.Get()}) {
        if (!particles) continue;
        particles->main.startSize = Random::Global().Range(info.pSizeMin, info.pSizeMax);
        if (Renderer* renderer = particles->GetComponent<Renderer>())
            if (std::shared_ptr<Material> material = renderer->material())
                material->SetColor("_TintColor", info.pColor);
    }
}

void LightSweep::Follow(float x) {
    Renderer* light = LightRender.Get();
    if (!light || !light->material()) return;
    light->material()->SetTextureOffset("_BlendTex", {x, x});
    const float span = TargetOffSet.x - StartOffSet.x;
    // p is the share of the way covered: between ends 0 and 2, x = 0.5 gives 0.25. With equal ends
    // it stays 0 instead of dividing by zero.
    const float p = span != 0 ? (x - StartOffSet.x) / span : 0;
    Transform* a = p1 ? p1->transform() : nullptr;
    Transform* b = p2 ? p2->transform() : nullptr;
    // `a` moves along x and `b` along y in both halves; the second half starts them again on
    // shifted lines. At p = 0.25, a.x = 25 * 0.25 - 6.5 = -0.25 and b.y = 15 * 0.25 - 4 = -0.25;
    // at p = 0.75, a.x = 2.25 and b.y = -0.25.
    if (p < 0.5f) {
        if (a) a->SetLocalPosition({25 * p - 6.5f, StartPos.y, StartPos.z});
        if (b) b->SetLocalPosition({StartPos.x, 15 * p - 4, StartPos.z});
    } else {
        if (a) a->SetLocalPosition({25 * (p - 0.5f) - 4, StartPos.y + 7.5f, StartPos.z});
        if (b) b->SetLocalPosition({StartPos.x + 12.5f, 15 * (p - 0.5f) - 4, StartPos.z});
    }
}

void LightSweep::Play(int32_t infoIndex) {
    Renderer* light = LightRender.Get();
    if (!light) return;
    // Set comes first because it may change the Duration that the tween is made with.
    Set(infoIndex);
    if (std::shared_ptr<Material> material = light->material()) material->SetTextureOffset("_BlendTex", StartOffSet);
    Tweens::Value(StartOffSet.x, TargetOffSet.x, Duration, engine::WeakBind(this, &LightSweep::Follow))
        .SetId(doid)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart)
        .OnStart(engine::WeakBind(this,
                                  [](LightSweep& live) {
                                      live.ShowParticles(true);
                                      if (Renderer* own = live.GetComponent<Renderer>()) own->SetEnabled(true);
                                  }))
        .OnStepComplete(engine::WeakBind(this, [](LightSweep& live) { live.ShowParticles(false); }));
}

void LightSweep::Stop() {
    Tweens::Kill(TweenId(doid));
    ShowParticles(false);
    if (Renderer* own = GetComponent<Renderer>()) own->SetEnabled(false);
}
