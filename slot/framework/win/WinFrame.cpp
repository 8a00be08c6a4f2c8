/*
 * Shows, hides and tints a frame through the object and renderer references that Awake caches;
 * each action is skipped while its reference is unset.
 */
#include "slot/framework/win/WinFrame.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

void WinFrame::Awake() {
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    go = gameObject();
}

void WinFrame::Show() {
    if (go) go->SetActive(true);
}

void WinFrame::Hide() {
    if (go) go->SetActive(false);
}

void WinFrame::SetColor(const engine::Color& color) {
    if (spriteRenderer) spriteRenderer->color = color;
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::WinFrame, "Korvane.Slot.WinFrame") { type.Base<engine::Behaviour>(); }
