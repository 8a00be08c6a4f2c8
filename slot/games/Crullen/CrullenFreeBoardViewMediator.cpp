/*
 * Answers the request for the complete board with a label made of the win, the multiplier and
 * their product. Register and Deregister keep crullenView in step with the registered view, and
 * ShowCompleteBoard uses the inherited board when none is kept.
 */
#include "slot/games/Crullen/CrullenFreeBoardViewMediator.h"

#include "core/extensions/CustomStringExtension.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/ui/KeptView.h"

namespace Korvane::Slot::Crullen {

std::string CrullenFreeBoardViewMediator::CompleteLabel(int64_t win, int32_t multiplier) {
    // A win of 50 at multiplier 4 gives the credit texts of 50 and 200 around a plain 4.
    return CustomStringExtension::ToCredit(win) + "|" + std::to_string(multiplier) + "|" +
           CustomStringExtension::ToCredit(TimesFreeGameOdds(win, multiplier));
}

void CrullenFreeBoardViewMediator::Register(IView* registered) {
    FreeBoardViewMediator::Register(registered);
    KeepView(crullenView, registered);
}

void CrullenFreeBoardViewMediator::Deregister(IView* leaving) {
    // Forgotten before the base lets go of the view, the reverse of the order in Register.
    ForgetView(crullenView, leaving);
    FreeBoardViewMediator::Deregister(leaving);
}

void CrullenFreeBoardViewMediator::ShowCompleteBoard() {
    if (logger)
        logger->LogWarning("<color=yellow>Get REQUEST_SHOW_COMPLETE_BOARD : CrullenFreeBoardViewMediator</color>");
    if (!crullenView) {
        FreeBoardViewMediator::ShowCompleteBoard();
        return;
    }
    // Missing proxies count as a win of 0 and a multiplier of 1.
    const int64_t win = balanceProxy ? balanceProxy->Win() : 0;
    const int32_t multiplier = featureProxy ? featureProxy->GetFreeGameMultiplier() : 1;
    if (sonudService) sonudService->StopBGM();
    // The second argument is the win before multiplying; the product travels only inside the
    // label.
    crullenView->ShowCompleteBoard_Crullen(CompleteLabel(win, multiplier), win);
}

}  // namespace Korvane::Slot::Crullen

ENGINE_TYPE(Korvane::Slot::Crullen::CrullenFreeBoardViewMediator, "Korvane.Slot.Crullen.CrullenFreeBoardViewMediator") {
    using Korvane::Slot::Crullen::CrullenFreeBoardViewMediator;
    type.Base<Korvane::Slot::FreeBoardViewMediator>()
        .Field("featureProxy", &CrullenFreeBoardViewMediator::featureProxy, {{"inject"}})
        .Field("sonudService", &CrullenFreeBoardViewMediator::sonudService, {{"inject"}});
}
