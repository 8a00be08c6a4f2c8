/*
 * Registers the memberless doll class for reflection by its dotted name, as an engine::Behaviour.
 */
#include "bingo/mirazel/client/views/MirazelDollController.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Bingo::Mirazel::MirazelDollController, "Korvane.Bingo.Mirazel.MirazelDollController") {
    type.Base<engine::Behaviour>();
}
