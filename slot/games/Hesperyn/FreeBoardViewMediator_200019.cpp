/*
 * Answers ON_EXTRA_ROUND_START by having the registered view show the board of the coming bout. It
 * keeps its own reference to that view beside the base mediator's registration, and sends the
 * click itself when there is no such view, so the start command is answered either way.
 */
#include "slot/games/Hesperyn/FreeBoardViewMediator_200019.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/ui/KeptView.h"
#include "slot/games/Hesperyn/FeatureEvent.h"

namespace Korvane::Slot::Hesperyn {

void FreeBoardViewMediator_200019::Register(IView* registered) {
    FreeBoardViewMediator::Register(registered);
    KeepView(freeBoardView_200019, registered);
}

void FreeBoardViewMediator_200019::Deregister(IView* leaving) {
    // Undoes Register in reverse order, dropping this class's reference before the base lets the
    // view go.
    ForgetView(freeBoardView_200019, leaving);
    FreeBoardViewMediator::Deregister(leaving);
}

void FreeBoardViewMediator_200019::OnExtraRoundStart() {
    // The bout passed is that of the spin shown, so 1 asks for the board of bout 2; 0 stands for a
    // missing proxy or record.
    if (freeBoardView_200019)
        freeBoardView_200019->ShowExtraRoundBoard(featureProxy ? featureProxy->currentBout() : 0);
    else
        // A plain board view has no bout boards: the next bout starts at once.
        SendClickScreenEvent();
}

}  // namespace Korvane::Slot::Hesperyn

ENGINE_TYPE(Korvane::Slot::Hesperyn::FreeBoardViewMediator_200019,
            "Korvane.Slot.Hesperyn.FreeBoardViewMediator_200019") {
    using Korvane::Slot::Hesperyn::FreeBoardViewMediator_200019;
    type.Base<Korvane::Slot::FreeBoardViewMediator>()
        .Field("featureProxy", &FreeBoardViewMediator_200019::featureProxy, {{"inject"}})
        .Method("OnExtraRoundStart", &FreeBoardViewMediator_200019::OnExtraRoundStart,
                {MessageListenerAttribute(Korvane::Slot::Hesperyn::FeatureEvent::ON_EXTRA_ROUND_START)});
}
