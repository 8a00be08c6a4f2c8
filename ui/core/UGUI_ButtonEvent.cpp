/*
 * Registers the pointer relay with the reflection system as a Behaviour.
 */
#include "ui/core/UGUI_ButtonEvent.h"

#include "engine/input/EventHandlers.h"
#include "engine/reflect/TypeBuilder.h"

#include <functional>

using namespace engine;

ENGINE_TYPE(UGUI_ButtonEvent, "UGUI_ButtonEvent") { type.Base<Behaviour>(); }
