#include "ui/effects/MaterialOffSetLoopView.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/runtime/Random.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

ENGINE_TYPE(MaterialOffSetLoopView, "MaterialOffSetLoopView") {
    type.Base<Behaviour>()
        .Field("shaderPropertyName", &MaterialOffSetLoopView::shaderPropertyName)
        .Field("offSetStep", &MaterialOffSetLoopView::offSetStep);
}
ENGINE_TYPE(PropertyMat, "PropertyMat") { type.Base<Behaviour>().Field("blendTexOffset", &PropertyMat::blendTexOffset); }
ENGINE_TYPE(InvertMask, "InvertMask") { type.Base<Mask>(); }
ENGINE_TYPE(LogoLightPropertyMat, "LogoLightPropertyMat") { type.Base<Behaviour>().Field("blendTexOffset", &LogoLightPropertyMat::blendTexOffset); }
ENGINE_TYPE(RandomParticleMaterial, "RandomParticleMaterial") {
    type.Base<Behaviour>()
        .Field("_particleMaterial", &RandomParticleMaterial::_particleMaterial)
        .Field("_symbolEffect", &RandomParticleMaterial::_symbolEffect)
        .Method("PlayTest", &RandomParticleMaterial::PlayTest);
}
ENGINE_TYPE(MaterialController, "MaterialController") {
    type.Base<Behaviour>()
        .Field("defaultMaterial", &MaterialController::defaultMaterial)
        .Field("materialService", &MaterialController::materialService, {{"inject"}});
}

void MaterialOffSetLoopView::Awake() {
    renderer = GetComponent<SpriteRenderer>();
    propertyID = Shader::PropertyToID(shaderPropertyName);
}

void MaterialOffSetLoopView::FixedUpdate() {
    SpriteRenderer* sprite = renderer.Get();
    if (!sprite) return;
    currentOffset = currentOffset + offSetStep;
    if (std::shared_ptr<Material> material = sprite->material())
        material->SetTextureOffset(Shader::IDToPropertyName(propertyID), currentOffset);
}

void PropertyMat::Awake() {
    if (Image* image = GetComponent<Image>()) material_ = image->material();
}

void PropertyMat::Update() {
    if (material_ && material_->HasProperty("_BlendTex")) material_->SetTextureOffset("_BlendTex", blendTexOffset);
}

bool InvertMask::IsRaycastLocationValid(Vector2 screenPoint) const {
    if (!isActiveAndEnabled()) return true;
    RectTransform* rect = rectTransform();
    return !rect || !rect->ContainsWorldPoint(screenPoint);
}

void LogoLightPropertyMat::Update() {
    if (Image* image = GetComponent<Image>())
        if (std::shared_ptr<Material> material = image->material()) material->SetTextureOffset("_BlendTex", blendTexOffset);
}

void RandomParticleMaterial::Awake() {
    if (ParticleSystem* particles = _symbolEffect.Get()) _mParticle = particles->GetComponent<ParticleSystemRenderer>();
}

void RandomParticleMaterial::randomColor(int32_t getLength) {
    if (getLength < 1) return;
    const int32_t index = Random::Global().Next(0, getLength);
    if (ParticleSystemRenderer* renderer = _mParticle.Get(); renderer && static_cast<size_t>(index) < _particleMaterial.size()) {
        renderer->SetMaterial(_particleMaterial[static_cast<size_t>(index)]);
        renderer->trailMaterial = _particleMaterial[static_cast<size_t>(index)];
    }
}

void RandomParticleMaterial::PlayTest() {
    randomColor(static_cast<int32_t>(_particleMaterial.size()));
    if (ParticleSystem* particles = _symbolEffect.Get()) particles->Play();
}

void RandomParticleMaterial::PlayEffect(const std::shared_ptr<Material>& mat) {
    if (ParticleSystemRenderer* renderer = _mParticle.Get()) {
        renderer->SetMaterial(mat);
        renderer->trailMaterial = mat;
    }
    if (ParticleSystem* particles = _symbolEffect.Get()) particles->Play();
}

void MaterialController::Awake() {
    if (materialService) materialService->defaultMaterial = defaultMaterial;
}
