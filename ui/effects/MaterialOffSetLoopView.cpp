#include "ui/effects/MaterialOffSetLoopView.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

ENGINE_TYPE(MaterialOffSetLoopView, "MaterialOffSetLoopView") {
    type.Base<Behaviour>()
        .Field("shaderPropertyName", &MaterialOffSetLoopView::shaderPropertyName)
        .Field("offSetStep", &MaterialOffSetLoopView::offSetStep);
}
ENGINE_TYPE(PropertyMat, "PropertyMat") { type.Base<Behaviour>().Field("blendTexOffset", &PropertyMat::blendTexOffset); }
ENGINE_TYPE(InvertMask, "InvertMask") { type.Base<Mask>(); }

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
