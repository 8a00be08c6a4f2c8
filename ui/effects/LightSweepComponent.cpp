/*
 * Animates two pairs of sweep offsets on a component's own copy of a material. Awake adds one
 * tween for each setting, and Start connects them, so that tweening steps write the tween's value
 * into the copy. The basic sweep starts itself again when it finishes, while the extra one runs
 * when Play is called. Graphics that hold the copy show the change together, as they refer to the
 * same material.
 */
#include "ui/effects/LightSweepComponent.h"

#include "engine/assets/ValueConverters.h"
#include "engine/object/GameObject.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"

using namespace engine;

namespace Game::LightSweep {

ENGINE_TYPE(SweepSetting, "Game.LightSweep.SweepSetting") {
    type.Field("From", &SweepSetting::From)
        .Field("To", &SweepSetting::To)
        .Field("MinDelay", &SweepSetting::MinDelay)
        .Field("MaxDelay", &SweepSetting::MaxDelay)
        .Field("Duration", &SweepSetting::Duration);
}
ENGINE_TYPE(LightSweepComponent, "Game.LightSweep.LightSweepComponent") {
    type.Base<Behaviour>()
        .Field("_material", &LightSweepComponent::_material)
        .Field("_basicSweepSetting", &LightSweepComponent::_basicSweepSetting)
        .Field("_sweepSetting", &LightSweepComponent::_sweepSetting);
}

namespace {

// Initialising this constant runs the registration; its value is never read, hence maybe_unused.
[[maybe_unused]] const bool kRecords = [] {
    ValueConverters::RegisterRecord<SweepSetting>();
    return true;
}();

}  // namespace

void SweepSetting::PlayForward() {
    TweenLightSweep* tween = TweenUV.Get();
    if (Duration == 0 || !tween) return;
    // Drawn anew on each call, so the pauses of the repeating basic sweep vary between MinDelay
    // and MaxDelay.
    tween->SetDelay(Random::Global().Range(MinDelay, MaxDelay));
    tween->SetDuration(Duration);
    tween->SetFrom(From);
    tween->SetTo(To);
    tween->Stop();
    tween->PlayForward();
}

const std::shared_ptr<Material>& LightSweepComponent::SharedMaterial() {
    // Made on first request and then kept, because LightSweepManager looks sweeps up by the
    // address of this copy; without a source material it stays null.
    if (!shared_ && _material) {
        shared_ = std::make_shared<Material>(*_material);
        shared_->name = _material->name + "(Clone)";
    }
    return shared_;
}

void LightSweepComponent::Awake() {
    _basicSweepSetting.TweenUV = gameObject()->AddComponent<TweenLightSweep>();
    _sweepSetting.TweenUV = gameObject()->AddComponent<TweenLightSweep>();
}

void LightSweepComponent::Start() {
    auto writer = [this](bool basic) {
        return engine::WeakBind(this, [basic](LightSweepComponent& live) {
            if (!live.SharedMaterial()) return;
            SweepSetting& setting = basic ? live._basicSweepSetting : live._sweepSetting;
            if (!setting.TweenUV) return;
            const Vector2 uv = setting.TweenUV->Value();
            // The two sweeps write to separate properties, the extra one to those ending in 2, so
            // both can run at once on one material.
            live.SharedMaterial()->SetFloat(basic ? "_LightSweepUVX" : "_LightSweepUVX2", uv.x);
            live.SharedMaterial()->SetFloat(basic ? "_LightSweepUVY" : "_LightSweepUVY2", uv.y);
        });
    };
    if (TweenLightSweep* basic = _basicSweepSetting.TweenUV.Get()) {
        basic->OnTweening = writer(true);
        basic->OnFinished =
            engine::WeakBind(this, [](LightSweepComponent& live) { live._basicSweepSetting.PlayForward(); });
    }
    if (TweenLightSweep* extra = _sweepSetting.TweenUV.Get()) extra->OnTweening = writer(false);
    _basicSweepSetting.PlayForward();
}

}  // namespace Game::LightSweep
