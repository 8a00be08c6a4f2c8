/*
 * Edits the points of a LineRenderer: AddPoint appends one, SetDragingPosition then moves that
 * last point, and RemoveLastPoint drops it.
 */
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/LineRenderer.h"
#include "engine/runtime/Vector.h"

// Builds a line point by point while dragging.
class LineCreator : public engine::Behaviour {
public:
    LineCreator() = default;
    // The cached renderer is left out, so a copy looks up its own.
    LineCreator(const LineCreator& other) : Behaviour(other) {}

    engine::LineRenderer* lineRenderer();
    void AddPoint(engine::Vector3 position);
    void SetDragingPosition(engine::Vector3 position);
    void RemoveLastPoint();

private:
    engine::Ref<engine::LineRenderer> _lineRenderer;
};
