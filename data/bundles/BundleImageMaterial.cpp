#include "data/bundles/BundleImageMaterial.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Graphic.h"

void BundleImageMaterial::Awake() {
    auto* graphic = gameObject()->GetComponent<engine::Graphic>();
    if (!graphic || !graphic->material()) return;
    const std::shared_ptr<engine::Material> old = graphic->material();
    auto fresh = std::make_shared<engine::Material>(engine::Shader::Find(old->shader() ? old->shader()->name : ""));
    fresh->SetTexture("_MainTex", old->mainTexture());
    graphic->SetMaterial(std::move(fresh));
}

ENGINE_TYPE(BundleImageMaterial, "BundleImageMaterial") { type.Base<engine::Behaviour>(); }
