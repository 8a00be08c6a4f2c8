/*
 * Registers the Quenmoor hit effect for reflection under its client base.
 */
#include "bingo/quenmoor/client/views/BonusHitEffect.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Bingo::Quenmoor::BonusHitEffect, "Korvane.Bingo.Quenmoor.BonusHitEffect") {
    type.Base<Korvane::Bingo::Client::BonusHitEffect>();
}
