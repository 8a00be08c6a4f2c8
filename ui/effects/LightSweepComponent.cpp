#include "ui/effects/LightSweepComponent.h"

#include "core/DebugEx.h"
#include "engine/assets/ValueConverters.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Random.h"
#include "engine/ui/Graphic.h"

using namespace engine;

namespace Game::LightSweep {

ENGINE_TYPE(SweepSetting, "Game.LightSweep.SweepSetting") {
    type.Field("From", &SweepSetting::From)
        .Field("To", &SweepSetting::To)
        .Field("MinDelay", &SweepSetting::MinDelay)
        .Field("MaxDelay", &SweepSetting::MaxDelay)
        .Field("Duration", &SweepSetting::Duration);
}
ENGINE_TYPE(TweenLightSweep, "Game.LightSweep.TweenLightSweep") { type.Base<TweenVector2>(); }
ENGINE_TYPE(LightSweepComponent, "Game.LightSweep.LightSweepComponent") {
    type.Base<Behaviour>()
        .Field("_material", &LightSweepComponent::_material)
        .Field("_basicSweepSetting", &LightSweepComponent::_basicSweepSetting)
        .Field("_sweepSetting", &LightSweepComponent::_sweepSetting);
}
ENGINE_TYPE(LightSweepManager, "Game.LightSweep.LightSweepManager") { type.Base<Behaviour>(); }
ENGINE_TYPE(GraphicOfLSM, "Game.LightSweep.GraphicOfLSM") { type.Base<Behaviour>(); }
ENGINE_TYPE(RendererOfLSM, "Game.LightSweep.RendererOfLSM") { type.Base<Behaviour>(); }

namespace {

[[maybe_unused]] const bool kRecords = [] {
    ValueConverters::RegisterRecord<SweepSetting>();
    return true;
}();

Ref<LightSweepManager>& TheInstance() {
    static Ref<LightSweepManager> instance;
    return instance;
}

}  // namespace

void SweepSetting::PlayForward() {
    TweenLightSweep* tween = TweenUV.Get();
    if (Duration == 0 || !tween) return;
    tween->SetDelay(Random::Global().Range(MinDelay, MaxDelay));
    tween->SetDuration(Duration);
    tween->SetFrom(From);
    tween->SetTo(To);
    tween->Stop();
    tween->PlayForward();
}

const std::shared_ptr<Material>& LightSweepComponent::SharedMaterial() {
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
    Ref<LightSweepComponent> self(this);
    auto writer = [self](bool basic) {
        return [self, basic] {
            LightSweepComponent* live = self.Get();
            if (!live || !live->SharedMaterial()) return;
            SweepSetting& setting = basic ? live->_basicSweepSetting : live->_sweepSetting;
            if (!setting.TweenUV) return;
            const Vector2 uv = setting.TweenUV->Value();
            live->SharedMaterial()->SetFloat(basic ? "_LightSweepUVX" : "_LightSweepUVX2", uv.x);
            live->SharedMaterial()->SetFloat(basic ? "_LightSweepUVY" : "_LightSweepUVY2", uv.y);
        };
    };
    if (TweenLightSweep* basic = _basicSweepSetting.TweenUV.Get()) {
        basic->OnTweening = writer(true);
        basic->OnFinished = [self] {
            if (LightSweepComponent* live = self.Get()) live->_basicSweepSetting.PlayForward();
        };
    }
    if (TweenLightSweep* extra = _sweepSetting.TweenUV.Get()) extra->OnTweening = writer(false);
    _basicSweepSetting.PlayForward();
}

LightSweepManager* LightSweepManager::Instance() { return TheInstance().Get(); }

void LightSweepManager::Awake() { TheInstance() = this; }

void LightSweepManager::OnDestroy() {
    if (TheInstance().Get() == this) TheInstance() = Ref<LightSweepManager>();
}

void LightSweepManager::Build() {
    if (built_) return;
    built_ = true;
    for (LightSweepComponent* sweep : gameObject()->GetComponentsInChildren<LightSweepComponent>(false)) {
        if (!Pool.emplace(sweep->MaterialId(), sweep).second || !SharedPool.emplace(sweep->SharedMaterialId(), sweep).second) {
            DebugEx::LogError("LightSweepManager: two sweeps share a material");
            return;
        }
    }
}

std::shared_ptr<Material> LightSweepManager::GetSharedMaterial(const std::shared_ptr<Material>& orignal) {
    Build();
    auto it = Pool.find(orignal.get());
    if (it == Pool.end() || !it->second) return orignal;
    return it->second->SharedMaterial();
}

void LightSweepManager::Play(const std::shared_ptr<Material>& sharedMaterial) {
    Build();
    auto it = SharedPool.find(sharedMaterial.get());
    if (it != SharedPool.end() && it->second) it->second->Play();
}

void GraphicOfLSM::Start() {
    if (LightSweepManager* manager = LightSweepManager::Instance())
        if (Graphic* graphic = GetComponent<Graphic>()) graphic->SetMaterial(manager->GetSharedMaterial(graphic->material()));
    Object::Destroy(this);
}

void RendererOfLSM::Start() {
    if (LightSweepManager* manager = LightSweepManager::Instance())
        if (Renderer* renderer = GetComponent<Renderer>()) renderer->SetSharedMaterial(manager->GetSharedMaterial(renderer->sharedMaterial()));
    Object::Destroy(this);
}

}  // namespace Game::LightSweep
