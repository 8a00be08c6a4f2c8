/*
 * Edits the points of a LineRenderer on the same object: points are added at the end, and the last
 * one can be moved or removed. Without a LineRenderer these calls leave the line alone.
 */
#include "ui/effects/LineCreator.h"

#include "core/DebugEx.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/LineRenderer.h"
#include "engine/runtime/Vector.h"

#include <vector>

using engine::Vector3;

ENGINE_TYPE(LineCreator, "LineCreator") { type.Base<engine::Behaviour>(); }

engine::LineRenderer* LineCreator::lineRenderer() {
    if (!_lineRenderer) {
        _lineRenderer = GetComponent<engine::LineRenderer>();
        if (engine::LineRenderer* line = _lineRenderer.Get()) {
            // Set only when the renderer is first found, so widths changed later are kept.
            line->startWidth = 0.1f;
            line->endWidth = 0.1f;
        }
    }
    return _lineRenderer.Get();
}

void LineCreator::AddPoint(Vector3 position) {
    DebugEx::Log("AddPoint : ", position.x, ", ", position.y, ", ", position.z);
    engine::LineRenderer* line = lineRenderer();
    if (!line) return;
    std::vector<Vector3> points;
    // SetPositions takes the whole list, so the old points are read back and the new one is put
    // last.
    for (int32_t i = 0; i < line->positionCount(); ++i) points.push_back(line->GetPosition(i));
    points.push_back(position);
    line->SetPositions(std::move(points));
}

void LineCreator::SetDragingPosition(Vector3 position) {
    engine::LineRenderer* line = lineRenderer();
    if (line && line->positionCount() > 0) line->SetPosition(line->positionCount() - 1, position);
}

void LineCreator::RemoveLastPoint() {
    engine::LineRenderer* line = lineRenderer();
    if (!line || line->positionCount() == 0) return;
    std::vector<Vector3> points;
    // Stops one short of the end: of 3 points, 0 and 1 are kept, and a single point leaves an
    // empty line.
    for (int32_t i = 0; i + 1 < line->positionCount(); ++i) points.push_back(line->GetPosition(i));
    line->SetPositions(std::move(points));
}
