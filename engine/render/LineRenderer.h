#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Color.h"

#include <vector>

namespace engine {

// A polyline through its positions, in world space or in the object's local space.
class LineRenderer : public Renderer {
public:
    LineRenderer() = default;
    LineRenderer(const LineRenderer&) = default;

    int32_t positionCount() const { return static_cast<int32_t>(positions_.size()); }
    // New positions are (0, 0, 0).
    void SetPositionCount(int32_t count);
    // An index outside 0 .. positionCount - 1 is logged and changes nothing (reads give zero).
    void SetPosition(int32_t index, const Vector3& position);
    Vector3 GetPosition(int32_t index) const;
    std::vector<Vector3> GetPositions() const { return positions_; }
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

    // The width along the line, t from 0 (start) to 1 (end): widthCurve when it has keys, else the
    // start and end widths blended, times widthMultiplier.
    float WidthAt(float t) const;
    Color ColorAt(float t) const;

    Bounds bounds() const override;

    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1;
    float endWidth = 1;
    float widthMultiplier = 1;
    AnimationCurve widthCurve;
    Color startColor = Color::white();
    Color endColor = Color::white();
    int32_t numCornerVertices = 0;
    int32_t numCapVertices = 0;

private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
