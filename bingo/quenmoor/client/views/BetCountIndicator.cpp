/*
 * Registers the component with its countSounds field and, on Awake, looks up the TextMesh on its
 * own object; when there is none it logs an error and number_ is left null.
 */
#include "bingo/quenmoor/client/views/BetCountIndicator.h"

#include "bingo/base/PBDebug.h"
#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Bingo::Quenmoor::BetCountIndicator, "Korvane.Bingo.Quenmoor.BetCountIndicator") {
    using C = Korvane::Bingo::Quenmoor::BetCountIndicator;
    type.Base<engine::Behaviour>().Field("countSounds", &C::countSounds);
}

namespace Korvane::Bingo::Quenmoor {

void BetCountIndicator::Awake() {
    number_ = GetComponent<engine::TextMesh>();
    if (!number_) PBDebug::LogError("CardCountIndicator get text mesh fail");
}

}  // namespace Korvane::Bingo::Quenmoor
