/*
 * Registers the full-screen movie as a kind of MoviePlayer, with its scale mode, alpha blend and
 * depth as named fields.
 */
#include "bingo/quenmoor/client/views/FullScreenMovie.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Bingo::Quenmoor::FullScreenMovie, "Korvane.Bingo.Quenmoor.FullScreenMovie") {
    using C = Korvane::Bingo::Quenmoor::FullScreenMovie;
    type.Base<Korvane::Bingo::Quenmoor::MoviePlayer>()
        .Field("_scaleMode", &C::_scaleMode)
        .Field("_alphaBlend", &C::_alphaBlend)
        .Field("_depth", &C::_depth);
}
