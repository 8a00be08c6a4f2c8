/*
 * Instantiates the shared factory template for this game, with a traits struct naming its live,
 * replaying and data-provider types.
 */
#include "bingo/tovenar/math/MathObjectFactory.h"

#include "bingo/common/math/MathObjectFactoryImpl.h"
#include "bingo/tovenar/math/EmulatorMathObject.h"
#include "bingo/tovenar/math/MathBaseObject.h"

namespace MathDLL_QLV002::Core {

struct TovenarMath {
    using Live = MathBaseObject;
    using Emulator = EmulatorMathObject;
    using Provider = EmulatorProvider::JsonDataProvider;
    // Its tables are constants: nothing to ready.
    static void Prepare(BingoMath::IRngGenerator&) {}
};

}  // namespace MathDLL_QLV002::Core

namespace BingoMath {
// The header's extern declaration stops implicit instantiation elsewhere, so linking relies on
// this definition.
template class MathObjectFactoryT<MathDLL_QLV002::Core::IMathBase, MathDLL_QLV002::Core::TovenarMath>;
}  // namespace BingoMath
