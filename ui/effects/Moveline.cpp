/*
 * Shifts a line vertically through a stored copy of its points. GetPosition must come first: it
 * finds the renderer, fills the working and reset copies and opens the gate that Shift checks.
 * ResetLine writes the reset copy back.
 */
#include "ui/effects/Moveline.h"

#include "core/DebugEx.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/LineRenderer.h"
#include "engine/runtime/Vector.h"

#include <string>
#include <vector>

using engine::Vector3;

ENGINE_TYPE(Moveline, "Moveline") {
    type.Base<engine::Behaviour>()
        .Field("moveAmount", &Moveline::moveAmount)
        .Method("GetPosition", &Moveline::GetPosition)
        .Method("MoveLinePlus", &Moveline::MoveLinePlus)
        .Method("MoveLineStruct", &Moveline::MoveLineStruct)
        .Method("ResetLine", &Moveline::ResetLine);
}

namespace {

void LogPoints(const std::vector<Vector3>& points) {
    for (const Vector3& p : points) DebugEx::Log(p.x, ", ", p.y, ", ", p.z);
}

}  // namespace

void Moveline::GetPosition() {
    lr = GetComponent<engine::LineRenderer>();
    m_hasLine = "NO";
    engine::LineRenderer* line = lr.Get();
    if (!line) return;
    positions.clear();
    for (int32_t i = 0; i < line->positionCount(); ++i) positions.push_back(line->GetPosition(i));
    // A second call after a shift makes the shifted points the new reset state.
    reserPositions = positions;
    LogPoints(positions);
    m_hasLine = "true";
}

void Moveline::Shift(float dy) {
    engine::LineRenderer* line = lr.Get();
    if (!line || m_hasLine != "true") return;
    // Shifts accumulate: moveAmount 2 applied twice raises y by 4, and one MoveLineStruct brings
    // it back to 2.
    for (Vector3& p : positions) p.y += dy;
    line->SetPositions(positions);
}

void Moveline::ResetLine() {
    engine::LineRenderer* line = lr.Get();
    if (!line) return;
    line->SetPositions(reserPositions);
    // Keeps the working copy in step with the line, so the next shift starts from the reset
    // points.
    positions = reserPositions;
    DebugEx::Log("Reset");
    LogPoints(positions);
}
