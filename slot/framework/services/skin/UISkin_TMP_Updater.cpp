/*
 * Puts skin materials on the text labels under an object, once, at Start. Awake must inject the
 * service first; without one the labels stay as they are.
 */
#include "slot/framework/services/skin/UISkin_TMP_Updater.h"

#include "core/Injector.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Text.h"

namespace Korvane {

void UISkin_TMP_Updater::Awake() { Injector::Inject(this); }

void UISkin_TMP_Updater::Start() {
    if (!uiSkinService) return;
    for (engine::Text* label : gameObject()->GetComponentsInChildren<engine::Text>(true)) {
        std::shared_ptr<engine::Material> material;
        // A label for which the skin has no material keeps its own.
        if (!uiSkinService->GetTMPMaterial(label->font(), label->material(), material)) continue;
        engine::Log::Info("Korvane.UISkin_TMP_Updater", "Get fontSharedMaterial : " + material->name);
        // Labels with the same base material and font may receive the same shared material, so
        // changing it through one label affects the others.
        label->SetMaterial(material);
    }
}

}  // namespace Korvane

ENGINE_TYPE(Korvane::UISkin_TMP_Updater, "Korvane.UISkin_TMP_Updater") {
    type.Base<engine::Behaviour>().Field("uiSkinService", &Korvane::UISkin_TMP_Updater::uiSkinService, {{"inject"}});
}
