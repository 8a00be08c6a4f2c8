/*
 * Sends the retrigger board through the Quastel view, so that it can start from a door, and
 * otherwise falls back on the framework's own board. Register and Deregister run the base step
 * first, then keep or drop quastelView.
 */
#include "slot/games/Quastel/FreeBoardMediator_Quastel.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/ui/KeptView.h"

#include <string>

namespace Korvane::Slot::Quastel {

void FreeBoardMediator_Quastel::Register(IView* registered) {
    FreeBoardViewMediator::Register(registered);
    KeepView(quastelView, registered);
}

void FreeBoardMediator_Quastel::Deregister(IView* leaving) {
    FreeBoardViewMediator::Deregister(leaving);
    ForgetView(quastelView, leaving);
}

void FreeBoardMediator_Quastel::ShowRetriggerBoard() {
    if (!quastelView || !featureProxy) {
        FreeBoardViewMediator::ShowRetriggerBoard();
        return;
    }
    // The view works out the door from the total ball count, so the proxy must already include
    // this spin's balls when the board is called.
    quastelView->ShowRetriggerBoard_Quastel(featureProxy->featureSymbolCount(), std::to_string(AddedRounds()), nullptr);
}

}  // namespace Korvane::Slot::Quastel

ENGINE_TYPE(Korvane::Slot::Quastel::FreeBoardMediator_Quastel, "Korvane.Slot.Quastel.FreeBoardMediator_Quastel") {
    using Korvane::Slot::Quastel::FreeBoardMediator_Quastel;
    type.Base<Korvane::Slot::FreeBoardViewMediator>().Field("featureProxy", &FreeBoardMediator_Quastel::featureProxy,
                                                            {{"inject"}});
}
