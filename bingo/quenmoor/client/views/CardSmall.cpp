/*
 * Registers the small-card marker as a Behaviour under its type name.
 */
#include "bingo/quenmoor/client/views/CardSmall.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Bingo::Quenmoor::CardSmall, "Korvane.Bingo.Quenmoor.CardSmall") { type.Base<engine::Behaviour>(); }
