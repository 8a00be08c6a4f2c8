#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/LineRenderer.h"
#include "engine/runtime/Color.h"

#include <cstdint>
#include <string>

namespace Korvane::Slot {

// One drawn pay line; its object carries the line renderer.
class WinLine : public engine::Behaviour {
public:
    WinLine() = default;
    WinLine(const WinLine&) = default;

    engine::LineRenderer* lineRenderer();
    void Show();
    void Hide();
    engine::Color GetColor();
    void SetSortOrder(int32_t order);
    void SetSortLayer(const std::string& layer);
    // Start and end colour, opaque.
    void SetColor(engine::Color color);

private:
    engine::Ref<engine::LineRenderer> _lineRenderer;
};

}  // namespace Korvane::Slot
