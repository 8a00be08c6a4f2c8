/*
 * Registers the transition model for reflection as an IProxy, exposing no members.
 */
#include "slot/framework/ui/TransitionProxy.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Slot::TransitionProxy, "Korvane.Slot.TransitionProxy") { type.Base<Korvane::IProxy>(); }
