/*
 * Counts the mask's holders and deactivates its object when the last one lets go.
 */
#include "app/LoadMaskObj.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

void LoadMaskObj::Show() {
    // Activation comes before the increment: Awake zeroes the count, so an Awake run by this call
    // must not wipe the new hold.
    gameObject()->SetActive(true);
    ++_count;
}

void LoadMaskObj::Hide() {
    // After two shows, the first hide leaves the count at 1 and the mask up.
    if (--_count <= 0) ForceHide();
}

void LoadMaskObj::ForceHide() {
    _count = 0;
    gameObject()->SetActive(false);
}

ENGINE_TYPE(LoadMaskObj, "LoadMaskObj") { type.Base<engine::Behaviour>(); }
