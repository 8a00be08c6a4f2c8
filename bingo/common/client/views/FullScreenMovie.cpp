/*
 * Registers the full-screen player with the engine's type system, as a MoviePlayer with three
 * further fields reachable by name.
 */
#include "bingo/common/client/views/FullScreenMovie.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Bingo::Client::FullScreenMovie, "Korvane.Bingo.Client.FullScreenMovie") {
    using C = Korvane::Bingo::Client::FullScreenMovie;
    type.Base<Korvane::Bingo::Client::MoviePlayer>()
        .Field("_scaleMode", &C::_scaleMode)
        .Field("_alphaBlend", &C::_alphaBlend)
        .Field("_depth", &C::_depth);
}
