/*
 * Adds the spins held in featureProxy to the base class's count, so the board can show them while
 * they are out of the round.
 */
#include "slot/games/Fennick/FreeBoardViewMediator_Fennick.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/ui/FreeBoardView.h"

namespace Korvane::Slot::Fennick {

int32_t FreeBoardViewMediator_Fennick::AddedRounds() const {
    // Once OnRetriggerComplete has released the spins the second term is 0, and the base count
    // stands alone.
    return FreeBoardViewMediator::AddedRounds() + (featureProxy ? featureProxy->addRound : 0);
}

}  // namespace Korvane::Slot::Fennick

ENGINE_TYPE(Korvane::Slot::Fennick::FreeBoardViewMediator_Fennick,
            "Korvane.Slot.Fennick.FreeBoardViewMediator_Fennick") {
    using Korvane::Slot::Fennick::FreeBoardViewMediator_Fennick;
    type.Base<Korvane::Slot::FreeBoardViewMediator>().Field("featureProxy",
                                                            &FreeBoardViewMediator_Fennick::featureProxy, {{"inject"}});
}
