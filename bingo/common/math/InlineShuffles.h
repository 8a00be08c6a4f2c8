#pragma once

#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/math/SeededStream.h"

#include <cstdint>
#include <span>

namespace BingoMath {

// A deal's shuffles through the source's interface.
struct ShufflesOfSource {
    IRngGenerator& rng;
    void operator()(int32_t* values, uint32_t n) const { rng.ShuffleInPlace(std::span<int32_t>(values, n)); }
};
// The same shuffles from the source's stream, inline.
struct ShufflesOfStream {
    SeededStream& stream;
    [[gnu::always_inline]] void operator()(int32_t* values, uint32_t n) const { stream.Shuffle(values, n); }
};

// Runs deal(shuffle), shuffle(values, n) making the source's shuffles: from a seeded source's
// stream inline (a copy the compiler keeps in registers, handed back after), else through its
// interface. The deal draws nothing else from the source: while it runs, the copy holds the draws.
template <class Deal>
[[gnu::always_inline]] inline void DealWithInlineShuffles(IRngGenerator& rng, Deal&& deal) {
    if (SeededStream* stream = rng.InlineDraws()) {
        SeededStream local = *stream;
        deal(ShufflesOfStream{local});
        *stream = local;
    } else {
        deal(ShufflesOfSource{rng});
    }
}

}  // namespace BingoMath
