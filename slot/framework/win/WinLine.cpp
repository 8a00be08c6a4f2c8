/*
 * Switches a pay line's object on and off and passes colour and sorting to its line renderer,
 * which is looked up on first use and then kept.
 */
#include "slot/framework/win/WinLine.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

engine::LineRenderer* WinLine::lineRenderer() {
    if (!_lineRenderer) _lineRenderer = GetComponent<engine::LineRenderer>();
    return _lineRenderer.Get();
}

void WinLine::Show() { gameObject()->SetActive(true); }

void WinLine::Hide() { gameObject()->SetActive(false); }

// Reads the start colour alone, which is enough because SetColor writes both ends alike; without a
// renderer the answer is white and the setters do nothing.
engine::Color WinLine::GetColor() {
    engine::LineRenderer* line = lineRenderer();
    return line ? line->startColor : engine::Color::white();
}

void WinLine::SetSortOrder(int32_t order) {
    if (engine::LineRenderer* line = lineRenderer()) line->SetSortingOrder(order);
}

void WinLine::SetSortLayer(const std::string& layer) {
    if (engine::LineRenderer* line = lineRenderer()) line->SetSortingLayerName(layer);
}

void WinLine::SetColor(engine::Color color) {
    color.a = 1;
    if (engine::LineRenderer* line = lineRenderer()) line->startColor = line->endColor = color;
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::WinLine, "Korvane.Slot.WinLine") { type.Base<engine::Behaviour>(); }
