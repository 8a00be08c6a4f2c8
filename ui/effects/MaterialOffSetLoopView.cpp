/*
 * Advances currentOffset by offSetStep at each physics step and writes it to the sprite's
 * material. Awake must run first, as it finds the renderer and turns the property name into an ID.
 */
#include "ui/effects/MaterialOffSetLoopView.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"

using namespace engine;

ENGINE_TYPE(MaterialOffSetLoopView, "MaterialOffSetLoopView") {
    type.Base<Behaviour>()
        .Field("shaderPropertyName", &MaterialOffSetLoopView::shaderPropertyName)
        .Field("offSetStep", &MaterialOffSetLoopView::offSetStep);
}

void MaterialOffSetLoopView::Awake() {
    renderer = GetComponent<SpriteRenderer>();
    // Resolved once, so a later change of shaderPropertyName has no effect.
    propertyID = Shader::PropertyToID(shaderPropertyName);
}

void MaterialOffSetLoopView::FixedUpdate() {
    SpriteRenderer* sprite = renderer.Get();
    if (!sprite) return;
    currentOffset = currentOffset + offSetStep;
    if (std::shared_ptr<Material> material = sprite->material())
        material->SetTextureOffset(Shader::IDToPropertyName(propertyID), currentOffset);
}
