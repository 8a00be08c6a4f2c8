/*
 * Drives a badge made of two renderers, the sprite on this object and one on its first child, each
 * looked up when first needed and skipped when missing.
 */
#include "slot/framework/win/WinLineNumber.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

engine::SpriteRenderer* WinLineNumber::lineCube() {
    if (!_lineCube) _lineCube = GetComponent<engine::SpriteRenderer>();
    return _lineCube.Get();
}

engine::Renderer* WinLineNumber::lineNumber() {
    // The first child is asked for only when one exists; a badge without children keeps working
    // with its sprite alone.
    if (!_lineNumber && transform()->childCount() > 0)
        _lineNumber = transform()->GetChild(0)->GetComponent<engine::Renderer>();
    return _lineNumber.Get();
}

void WinLineNumber::Show() { gameObject()->SetActive(true); }

void WinLineNumber::Hide() { gameObject()->SetActive(false); }

void WinLineNumber::SetSortLayer(const std::string& layer) {
    if (engine::SpriteRenderer* cube = lineCube()) cube->SetSortingLayerName(layer);
    if (engine::Renderer* digit = lineNumber()) digit->SetSortingLayerName(layer);
}

void WinLineNumber::SetSortOrder(int32_t order) {
    if (engine::SpriteRenderer* cube = lineCube()) cube->SetSortingOrder(order);
    if (engine::Renderer* digit = lineNumber()) digit->SetSortingOrder(order + 1);
}

// Tints the sprite alone, so the digit keeps its own colour. Alpha is taken as given, unlike in
// WinLine.
void WinLineNumber::SetColor(engine::Color color) {
    if (engine::SpriteRenderer* cube = lineCube()) cube->color = color;
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::WinLineNumber, "Korvane.Slot.WinLineNumber") { type.Base<engine::Behaviour>(); }
