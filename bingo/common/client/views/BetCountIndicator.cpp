/*
 * Looks up the text mesh beside this component on waking and keeps the reference for m_tmNumber().
 */
#include "bingo/common/client/views/BetCountIndicator.h"

#include "bingo/base/PBDebug.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Bingo::Client::BetCountIndicator, "Korvane.Bingo.Client.BetCountIndicator") {
    using C = Korvane::Bingo::Client::BetCountIndicator;
    type.Base<engine::Behaviour>().Field("countSounds", &C::countSounds);
}

namespace Korvane::Bingo::Client {

void BetCountIndicator::Awake() {
    number_ = GetComponent<engine::TextMesh>();
    // A missing mesh is logged and tolerated; m_tmNumber() then returns null.
    if (!number_) PBDebug::LogError("CardCountIndicator get text mesh fail");
}

}  // namespace Korvane::Bingo::Client
