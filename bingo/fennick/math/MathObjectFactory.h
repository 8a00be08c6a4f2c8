#pragma once

#include "bingo/common/math/MathObjectFactoryT.h"
#include "bingo/fennick/math/IMathBase.h"

namespace MathDLL_QLV007::Core {

// Fennick's live and replaying math, as the factory makes them.
struct FennickMath;
using MathObjectFactory = BingoMath::MathObjectFactoryT<IMathBase, FennickMath>;

}  // namespace MathDLL_QLV007::Core

namespace BingoMath {
extern template class MathObjectFactoryT<MathDLL_QLV007::Core::IMathBase, MathDLL_QLV007::Core::FennickMath>;
}  // namespace BingoMath
