/*
 * Answers the start message by picking at most one entry of the view's setting list and playing
 * it. The choice is left in featureProxy for the command to read, and the completion message is
 * broadcast once the view calls back. When nothing can be played, the same message goes out at
 * once, because the command waits for it.
 */
#include "slot/games/Pimmarel/FullAnimationMediator_Pimmarel.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/ui/KeptView.h"
#include "slot/games/Pimmarel/FeatureEvent_Pimmarel.h"

namespace Korvane::Slot::Pimmarel {

void FullAnimationMediator_Pimmarel::Register(IView* registered) {
    IMediator::Register(registered);
    if (registered != myView.Get()) KeepView(myView, registered);
}

void FullAnimationMediator_Pimmarel::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    ForgetView(myView, leaving);
}

void FullAnimationMediator_Pimmarel::OnStartFullAnimation() {
    if (!featureProxy) return OnFullAnimationComplete();
    // Drops an earlier choice first, so that finding no match reads as no full screen.
    featureProxy->isFullScreen = false;
    if (myView)
        for (const FullAnimationView_Pimmarel::FullSetting& entry : myView->setting) {
            // List order is priority. With a fullCount of 15, a count of 14 is skipped and 15 goes
            // on to the five-of-a-kind test.
            if (featureProxy->GetSymbolCountInScreen(entry.symbolID) < entry.fullCount ||
                !featureProxy->GetSymbolIsFiveOfKind(entry.symbolID))
                continue;
            // Both fields are written before the view starts, since it may call back immediately
            // and the command reads them then.
            featureProxy->isFullScreen = true;
            featureProxy->fullSymbol = entry.symbolID;
            myView->ShowFullAnimation(entry.symbolID, entry.fullCount, entry.clipName, entry.soundName,
                                      [this] { OnFullAnimationComplete(); });
            // Leaves completion to the callback; falling through would announce it before the
            // animation ends.
            return;
        }
    OnFullAnimationComplete();
}

void FullAnimationMediator_Pimmarel::OnFullAnimationComplete() {
    if (listener) listener->Broadcast(FeatureEvent_Pimmarel::OnFullAnimationComplete);
}

}  // namespace Korvane::Slot::Pimmarel

ENGINE_TYPE(Korvane::Slot::Pimmarel::FullAnimationMediator_Pimmarel,
            "Korvane.Slot.Pimmarel.FullAnimationMediator_Pimmarel") {
    using Korvane::Slot::Pimmarel::FullAnimationMediator_Pimmarel;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &FullAnimationMediator_Pimmarel::featureProxy, {{"inject"}})
        .Method("OnStartFullAnimation", &FullAnimationMediator_Pimmarel::OnStartFullAnimation,
                {MessageListenerAttribute(Korvane::Slot::Pimmarel::FeatureEvent_Pimmarel::OnFullAnimationStart)});
}
