/*
 * Passes the material set on this component to the injected material service when the object
 * wakes.
 */
#include "ui/effects/MaterialController.h"

#include "core/Injector.h"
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
    // A service handed over before the object woke is kept.
    if (!materialService) Injector::Inject(this);
    // A null defaultMaterial is passed on too and replaces what the service held; without a
    // service, nothing happens.
    if (materialService) materialService->defaultMaterial = defaultMaterial;
}
