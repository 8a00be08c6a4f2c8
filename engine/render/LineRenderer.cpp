/*
 * Holds the points of a line and works out its width, colour and world-space bounds from the
 * current settings on each call.
 */
#include "engine/render/LineRenderer.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

#include <algorithm>

namespace engine {

// A negative count empties the line. Growing keeps the existing points, and shrinking drops them
// from the end.
void LineRenderer::SetPositionCount(int32_t count) { positions_.resize(static_cast<size_t>(std::max(count, 0))); }

// Never grows the line: SetPositionCount or SetPositions has to make room first.
void LineRenderer::SetPosition(int32_t index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer", "SetPosition index " + std::to_string(index) + " is out of bounds (" +
                                       std::to_string(positionCount()) + " positions)");
        return;
    }
    positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int32_t index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions_[static_cast<size_t>(index)];
}

float LineRenderer::WidthAt(float t) const {
    // t is not clamped here. Widths 1 and 3 with a multiplier of 2 give (1 + 2 * 0.5) * 2 = 4 at
    // the middle.
    const float base = widthCurve.length() > 0 ? widthCurve.Evaluate(t) : startWidth + (endWidth - startWidth) * t;
    return base * widthMultiplier;
}

Color LineRenderer::ColorAt(float t) const { return startColor + (endColor - startColor) * t; }

Bounds LineRenderer::bounds() const {
    if (positions_.empty()) return Renderer::bounds();
    Transform* at = transform();
    // Local points are transformed one by one before the box is taken, so a rotated line still
    // gets a tight box. Without a transform the points count as world positions.
    auto world = [&](const Vector3& p) { return useWorldSpace || !at ? p : at->TransformPoint(p); };
    // Starting from the first point rather than zero keeps the world origin out of the box.
    Vector3 lo = world(positions_.front()), hi = lo;
    for (const Vector3& local : positions_) {
        const Vector3 p = world(local);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    // The box covers the points alone, not the line's width: (0, 0, 0) and (4, 2, 0) give centre
    // (2, 1, 0) and size (4, 2, 0).
    return Bounds((lo + hi) * 0.5f, hi - lo);
}

}  // namespace engine

using engine::LineRenderer;

ENGINE_TYPE(engine::LineRenderer, "engine.LineRenderer") {
    type.Base<engine::Renderer>()
        .Property("positions", &LineRenderer::GetPositions, &LineRenderer::SetPositions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("widthMultiplier", &LineRenderer::widthMultiplier)
        .Field("widthCurve", &LineRenderer::widthCurve)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("numCornerVertices", &LineRenderer::numCornerVertices)
        .Field("numCapVertices", &LineRenderer::numCapVertices);
}
