/*
 * Registers an empty marker component under its type name, exposing no fields.
 */
#include "bingo/common/client/views/CardSmall.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Bingo::Client::CardSmall, "Korvane.Bingo.Client.CardSmall") { type.Base<engine::Behaviour>(); }
