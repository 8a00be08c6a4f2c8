#pragma once

#include "bingo/common/math/MathObjectFactoryT.h"
#include "bingo/tovenar/math/IMathBase.h"

namespace MathDLL_QLV002::Core {

// Tovenar's live and replaying math, as the factory makes them; the live math takes the wild range
// [wildLow, wildHigh) as the game server has it.
struct TovenarMath;
using MathObjectFactory = BingoMath::MathObjectFactoryT<IMathBase, TovenarMath>;

}  // namespace MathDLL_QLV002::Core

namespace BingoMath {
extern template class MathObjectFactoryT<MathDLL_QLV002::Core::IMathBase, MathDLL_QLV002::Core::TovenarMath>;
}  // namespace BingoMath
