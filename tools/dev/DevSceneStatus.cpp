/*
 * Asks the reader function for its text in each LateUpdate and writes it to the label, doing
 * nothing without a reader or label.
 */
#include "tools/dev/DevSceneStatus.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"

void DevSceneStatus::LateUpdate() {
    if (!read) return;
    if (auto* text = gameObject()->GetComponent<engine::Text>()) text->SetText(read());
}

ENGINE_TYPE(DevSceneStatus, "DevSceneStatus") { type.Base<engine::Behaviour>(); }
