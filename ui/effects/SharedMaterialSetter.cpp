#include "ui/effects/SharedMaterialSetter.h"

#include "core/Injector.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"

#include <string>

using namespace engine;

ENGINE_TYPE(SharedMaterialSetter, "SharedMaterialSetter") {
    type.Base<Behaviour>()
        .Field("materialService", &SharedMaterialSetter::materialService, {{"inject"}})
        .Field("sharedTmpUGUIMaterial", &SharedMaterialSetter::sharedTmpUGUIMaterial)
        .Field("sharedTmpMaterial", &SharedMaterialSetter::sharedTmpMaterial)
        .Field("sharedTextMeshMaterial", &SharedMaterialSetter::sharedTextMeshMaterial)
        .Field("sharedTMPSrpiteAssetMaterial", &SharedMaterialSetter::sharedTMPSrpiteAssetMaterial)
        .Field("sharedMeshRendererMaterial", &SharedMaterialSetter::sharedMeshRendererMaterial);
}

namespace {

// A material's name without the " (Instance)" a renderer's own copy carries.
std::string SharedName(std::string name) {
    static constexpr std::string_view instance = " (Instance)";
    for (size_t at = name.find(instance); at != std::string::npos; at = name.find(instance))
        name.erase(at, instance.size());
    return name;
}

}  // namespace

void SharedMaterialSetter::Awake() {
    // A service handed over before the object woke is kept.
    if (!materialService) Injector::Inject(this);
}

void SharedMaterialSetter::Start() {
    MaterialSevice* service = materialService.get();
    if (!service) return;
    // Without a default of the service's the sprites keep theirs rather than lose every material.
    if (const std::shared_ptr<Material> sprites = service->GetSpriteSharedMaterial()) {
        for (SpriteRenderer* renderer : GetComponentsInChildren<SpriteRenderer>(true)) {
            const std::shared_ptr<Material> shared = renderer->sharedMaterial();
            if (shared && shared->name.find("Sprites-Default") != std::string::npos)
                renderer->SetSharedMaterial(sprites);
        }
    }
    if (sharedTmpUGUIMaterial) {
        for (Text* label : GetComponentsInChildren<Text>(true))
            if (const std::shared_ptr<Material> current = label->material())
                label->SetMaterial(service->GetTMPSharedMaterial(SharedName(current->name), current));
    }
    if (sharedTextMeshMaterial) {
        for (TextMesh* mesh : GetComponentsInChildren<TextMesh>(true)) {
            Renderer* renderer = mesh->GetComponent<Renderer>();
            if (!renderer) continue;
            if (const std::shared_ptr<Material> shared = renderer->sharedMaterial())
                renderer->SetSharedMaterial(service->GetTMPSharedMaterial(shared->name, shared));
        }
    }
    // World-space rich labels and their sprite sub-meshes (sharedTmpMaterial,
    // sharedTMPSrpiteAssetMaterial) have no counterpart here: the UI labels are the rich ones.
}
