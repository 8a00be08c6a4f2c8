/*
 * Records and reapplies sorting settings, and rebinds materials to shaders found by name. Object
 * lists and sorting lists are parallel: entry i of one belongs to entry i of the other.
 * SetSortingData fills the sorting lists from the live objects, and Execute, which Awake calls,
 * writes them back along with shaders and canvas cameras.
 */
#include "slot/framework/services/render/KeepRenderSettingInAllChild.h"

#include "engine/assets/ValueConverters.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

#include <algorithm>

namespace Korvane {

void RebindShader(engine::Material* material) {
    // Leaves a null material, or one without a shader, alone, so callers need no check of their
    // own.
    if (material && material->shader()) material->SetShader(engine::Shader::Find(material->shader()->name));
}

void KeepRenderSettingInAllChild::Execute() {
    // The shorter list sets the limit, so an object with no recorded entry keeps its sorting and
    // its shader.
    const size_t renderers = std::min(renerdersInChildren.size(), sortingDataInChildren.size());
    for (size_t i = 0; i < renderers; ++i) {
        engine::Renderer* renderer = renerdersInChildren[i].Get();
        // Skips a missing renderer without shifting the index, which keeps later pairs matched.
        if (!renderer) continue;
        renderer->SetSortingLayerName(sortingDataInChildren[i].layerName);
        renderer->SetSortingOrder(sortingDataInChildren[i].sortingOrder);
        RebindShader(renderer->material().get());
    }
    for (const auto& label : canvasTMP)
        if (label) RebindShader(label->material().get());
    const size_t canvases = std::min(canvasInChildren.size(), canvasSortingDataInChildren.size());
    for (size_t i = 0; i < canvases; ++i) {
        engine::Canvas* canvas = canvasInChildren[i].Get();
        if (!canvas) continue;
        engine::GameObject* cameraObject = engine::GameObject::Find(canvasWorldCamName);
        engine::Camera* camera =
            cameraObject && useCanvasCamera ? cameraObject->GetComponent<engine::Camera>() : nullptr;
        // Assigns null when useCanvasCamera is off, or when the named object or its camera is not
        // found, replacing whatever camera the canvas had.
        canvas->SetWorldCamera(camera);
        canvas->SetSortingLayerName(canvasSortingDataInChildren[i].layerName);
        canvas->SetSortingOrder(canvasSortingDataInChildren[i].sortingOrder);
    }
}

// Overwrites the stored values, so call it while the objects still have the sorting to be kept.
void KeepRenderSettingInAllChild::SetSortingData() {
    sortingDataInChildren.clear();
    // A missing renderer gets a default entry, empty layer and order 0, purely to hold its place.
    // With the second of three gone, the third's data stays at index 2.
    for (const auto& renderer : renerdersInChildren)
        sortingDataInChildren.push_back(renderer ? SortingData{renderer->sortingLayerName(), renderer->sortingOrder()}
                                                 : SortingData{});
    canvasSortingDataInChildren.clear();
    for (const auto& canvas : canvasInChildren)
        canvasSortingDataInChildren.push_back(canvas ? SortingData{canvas->sortingLayerName(), canvas->sortingOrder()}
                                                     : SortingData{});
}

}  // namespace Korvane

ENGINE_TYPE(Korvane::KeepRenderSettingInAllChild::SortingData, "Korvane.KeepRenderSettingInAllChild.SortingData") {
    using Data = Korvane::KeepRenderSettingInAllChild::SortingData;
    type.Field("layerName", &Data::layerName).Field("sortingOrder", &Data::sortingOrder);
}
ENGINE_TYPE(Korvane::KeepRenderSettingInAllChild, "Korvane.KeepRenderSettingInAllChild") {
    using Korvane::KeepRenderSettingInAllChild;
    type.Base<engine::Behaviour>()
        .Field("canvasWorldCamName", &KeepRenderSettingInAllChild::canvasWorldCamName)
        .Field("useCanvasCamera", &KeepRenderSettingInAllChild::useCanvasCamera)
        .Field("renerdersInChildren", &KeepRenderSettingInAllChild::renerdersInChildren)
        .Field("sortingDataInChildren", &KeepRenderSettingInAllChild::sortingDataInChildren)
        .Field("canvasInChildren", &KeepRenderSettingInAllChild::canvasInChildren)
        .Field("canvasSortingDataInChildren", &KeepRenderSettingInAllChild::canvasSortingDataInChildren)
        .Field("canvasTMP", &KeepRenderSettingInAllChild::canvasTMP)
        .Method("Execute", &KeepRenderSettingInAllChild::Execute)
        .Method("SetSortingData", &KeepRenderSettingInAllChild::SetSortingData);
}

namespace {
// The initialiser runs during static initialisation and registers the converter for SortingData
// records; the variable itself exists only to trigger it.
[[maybe_unused]] const bool kRecords = [] {
    engine::ValueConverters::RegisterRecord<Korvane::KeepRenderSettingInAllChild::SortingData>();
    return true;
}();
}  // namespace
