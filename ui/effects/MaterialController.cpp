#include "ui/effects/MaterialController.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"

using namespace engine;

ENGINE_TYPE(MaterialController, "MaterialController") {
    type.Base<Behaviour>()
        .Field("defaultMaterial", &MaterialController::defaultMaterial)
        .Field("materialService", &MaterialController::materialService, {{"inject"}});
}

void MaterialController::Awake() {
    if (materialService) materialService->defaultMaterial = defaultMaterial;
}
