/*
 * Registers the two birrolet bonus buttons with reflection under their own names, each with its
 * common client class as base.
 */
#include "bingo/birrolet/client/views/BonusBaseButton.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Bingo::Birrolet::BonusBaseButton, "Korvane.Bingo.Birrolet.BonusBaseButton") {
    type.Base<Korvane::Bingo::Client::BonusBaseButton>();
}
ENGINE_TYPE(Korvane::Bingo::Birrolet::BonusButtonPlay, "Korvane.Bingo.Birrolet.BonusButtonPlay") {
    type.Base<Korvane::Bingo::Client::BonusButtonPlay>();
}
