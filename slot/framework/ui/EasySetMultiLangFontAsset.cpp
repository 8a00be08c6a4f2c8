/*
 * Registers the component's type with its base, exposing no fields or methods.
 */
#include "slot/framework/ui/EasySetMultiLangFontAsset.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Slot::EasySetMultiLangFontAsset, "Korvane.Slot.EasySetMultiLangFontAsset") {
    type.Base<engine::Behaviour>();
}
