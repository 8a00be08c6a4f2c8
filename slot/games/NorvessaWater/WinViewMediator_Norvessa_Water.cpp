/*
 * Registers the game's win mediator with the reflection system as a child of the framework's
 * mediator and marks its featureProxy for injection; it adds no behaviour of its own.
 */
#include "slot/games/NorvessaWater/WinViewMediator_Norvessa_Water.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/win/WinView.h"
#include "slot/games/NorvessaWater/FeatureProxy.h"

#include <cctype>

namespace {

namespace Water = Korvane::Slot::Norvessa_Water;

}  // namespace
ENGINE_TYPE(Korvane::Slot::Norvessa_Water::WinViewMediator_Norvessa_Water,
            "Korvane.Slot.Norvessa_Water.WinViewMediator_Norvessa_Water") {
    type.Base<Korvane::Slot::WinViewMediator>().Field(
        "featureProxy", &Water::WinViewMediator_Norvessa_Water::featureProxy, {{"inject"}});
}
