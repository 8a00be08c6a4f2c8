/*
 * Copies a stored sorting layer and order onto a renderer when Setup is called, and registers
 * Setup as a callable method.
 */
#include "slot/framework/services/render/RendererOrder3D.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane {

void RendererOrder3D::Setup() {
    // Without an assigned renderer Setup does nothing; it does not look for one on the object.
    if (!_renderer) return;
    _renderer->SetSortingOrder(sortingOrder);
    _renderer->SetSortingLayerName(sortingLayerName);
}

}  // namespace Korvane

ENGINE_TYPE(Korvane::RendererOrder3D, "Korvane.RendererOrder3D") {
    using Korvane::RendererOrder3D;
    type.Base<engine::Behaviour>()
        .Field("_renderer", &RendererOrder3D::_renderer)
        .Field("sortingLayerName", &RendererOrder3D::sortingLayerName)
        .Field("sortingOrder", &RendererOrder3D::sortingOrder)
        .Method("Setup", &RendererOrder3D::Setup);
}
