/*
 * Registers the component's type by name and base alone, without fields.
 */
#include "slot/framework/ui/EasySetMultiLangFontAsset_UI.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Slot::EasySetMultiLangFontAsset_UI, "Korvane.Slot.EasySetMultiLangFontAsset_UI") {
    type.Base<engine::Behaviour>();
}
