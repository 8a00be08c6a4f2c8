/*
 * Switches a dialog's visible parts through its renderer and its children's active flags, leaving
 * the dialog's own object and component enabled state as they are.
 */
#include "bingo/common/client/DialogShowing.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Renderer.h"

namespace Korvane::Bingo::Client {

void ShowDialogParts(engine::Component& dialog, bool shown) {
    if (auto* renderer = dialog.GetComponent<engine::Renderer>()) renderer->SetEnabled(shown);
    engine::Transform* own = dialog.transform();
    for (int32_t i = 0; i < own->childCount(); ++i) own->GetChild(i)->gameObject()->SetActive(shown);
}

}  // namespace Korvane::Bingo::Client
