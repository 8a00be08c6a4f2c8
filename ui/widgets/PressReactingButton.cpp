/*
 * Registers the button's type with LongPressButton as its base, adding no fields.
 */
#include "ui/widgets/PressReactingButton.h"

#include "engine/reflect/TypeBuilder.h"

using namespace engine;

ENGINE_TYPE(PressReactingButton, "PressReactingButton") { type.Base<LongPressButton>(); }
