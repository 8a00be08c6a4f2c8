/*
 * Writes recorded sorting layers and orders back to a list of renderers, pairing the two lists by
 * index. It touches sorting only, not shaders, and has no step that records the values again.
 */
#include "slot/framework/services/render/KeepRenderSettingWithBone.h"

#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

namespace Korvane {

void KeepRenderSettingWithBone::Execute() {
    // Entries beyond the shorter list are ignored.
    const size_t count = std::min(renerdersWithBone.size(), boneMeshSortingDataInChildren.size());
    for (size_t i = 0; i < count; ++i) {
        engine::Renderer* renderer = renerdersWithBone[i].Get();
        // A missing renderer is passed over while its index still counts, so the rest stay paired.
        if (!renderer) continue;
        renderer->SetSortingLayerName(boneMeshSortingDataInChildren[i].layerName);
        renderer->SetSortingOrder(boneMeshSortingDataInChildren[i].sortingOrder);
    }
}

}  // namespace Korvane

ENGINE_TYPE(Korvane::KeepRenderSettingWithBone, "Korvane.KeepRenderSettingWithBone") {
    using Korvane::KeepRenderSettingWithBone;
    type.Base<engine::Behaviour>()
        .Field("renerdersWithBone", &KeepRenderSettingWithBone::renerdersWithBone)
        .Field("boneMeshSortingDataInChildren", &KeepRenderSettingWithBone::boneMeshSortingDataInChildren)
        .Method("Execute", &KeepRenderSettingWithBone::Execute);
}
