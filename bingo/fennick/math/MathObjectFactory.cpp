/*
 * Ties Fennick's live math, emulator and JSON data provider to the shared factory template and
 * instantiates it for the program.
 */
#include "bingo/fennick/math/MathObjectFactory.h"

#include "bingo/common/math/MathObjectFactoryImpl.h"
#include "bingo/fennick/math/EmulatorMathObject.h"
#include "bingo/fennick/math/MathBaseObject.h"
#include "bingo/fennick/math/MathGameFeature_QLV007.h"

namespace MathDLL_QLV007::Core {

struct FennickMath {
    using Live = MathBaseObject;
    using Emulator = EmulatorMathObject;
    using Provider = EmulatorProvider::JsonDataProvider;
    static void Prepare(BingoMath::IRngGenerator& rng) {
        MathGameFeature_QLV007::Init(rng);
        // Only the first call builds the pattern table; later ones find it ready.
        MathGameFeature_QLV007::InitPattern();
        MathGameFeature_QLV007::SettingVersion();
    }
};

}  // namespace MathDLL_QLV007::Core

namespace BingoMath {
// The header declares this instantiation extern, so without it the factory's users would not link.
template class MathObjectFactoryT<MathDLL_QLV007::Core::IMathBase, MathDLL_QLV007::Core::FennickMath>;
}  // namespace BingoMath
