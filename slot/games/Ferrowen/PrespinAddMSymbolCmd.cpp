/*
 * Adds the M symbols before the spin as a chain of messages, since Execute is empty. The end of
 * the locks before rolling starts it; the screen symbols are hidden and the overlay is asked to
 * show, then to add. When the add is complete, the reels are rewritten and shown, the overlay is
 * hidden and the job completes. Each step waits for the message that the one before it provokes.
 */
#include "slot/games/Ferrowen/PrespinAddMSymbolCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Ferrowen/FeatureEvent.h"

namespace Korvane::Slot::Ferrowen {

void PrespinAddMSymbolCmd::OnFeatureDataSetUp() {
    // With nothing to add the job completes here, and neither the screen nor the overlay is
    // touched.
    if (!featureProxy->NeedShowAddSymbol()) {
        SetisJobComplete(true);
        return;
    }
    // Hidden first: without an overlay the whole add may run inside the request.
    ToggleAllScreenSymbol(false);
    if (listener) listener->Broadcast(FeatureEvent::REQUEST_SHOW_MSYMBOL);
}

void PrespinAddMSymbolCmd::OnShowMSymbolComplete() {
    if (listener) listener->Broadcast(FeatureEvent::REQUEST_ADD_MSYMBOL);
}

void PrespinAddMSymbolCmd::OnAddMSymbolComplete() {
    const FeatureProxy::Grid after = featureProxy->afterAddSymbolScreenSymbols();
    for (size_t reel = 0; reel < after.size(); ++reel)
        for (size_t row = 0; row < after[reel].size(); ++row) {
            // The position holds the reel in x and the row in y, so row 2 of reel 3 is (3, 2).
            ChangeSymbolInfo info;
            info.position = engine::Vector2(static_cast<float>(reel), static_cast<float>(row));
            info.symbolID = after[reel][row];
            reelProxy->RequestChangeSymbol(info);
        }
    // Shown only after every symbol is rewritten, so the old ones do not reappear, and before the
    // overlay goes, so that the screen is not left empty between them.
    ToggleAllScreenSymbol(true);
    if (listener) listener->Broadcast(FeatureEvent::HIDE_ADD_SYMBOL_FEATURE);
    SetisJobComplete(true);
}

void PrespinAddMSymbolCmd::ToggleAllScreenSymbol(bool visible) {
    if (!spinProxy || !reelProxy) return;
    // The screen grid is used only for its shape: five reels of three rows send 15 requests, and
    // no symbol value is read or changed.
    const SpinProxy::Grid& screen = spinProxy->screenSymbol;
    for (size_t reel = 0; reel < screen.size(); ++reel)
        for (size_t row = 0; row < screen[reel].size(); ++row) {
            ChangeSymbolInfo info;
            info.position = engine::Vector2(static_cast<float>(reel), static_cast<float>(row));
            info.visible = visible;
            reelProxy->RequestToggleSymbol(info);
        }
}

}  // namespace Korvane::Slot::Ferrowen

ENGINE_TYPE(Korvane::Slot::Ferrowen::PrespinAddMSymbolCmd, "Korvane.Slot.Ferrowen.PrespinAddMSymbolCmd") {
    using Korvane::Slot::Ferrowen::FeatureEvent;
    using Korvane::Slot::Ferrowen::PrespinAddMSymbolCmd;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &PrespinAddMSymbolCmd::featureProxy, {{"inject"}})
        .Field("reelProxy", &PrespinAddMSymbolCmd::reelProxy, {{"inject"}})
        .Field("spinProxy", &PrespinAddMSymbolCmd::spinProxy, {{"inject"}})
        .Method("OnFeatureDataSetUp", &PrespinAddMSymbolCmd::OnFeatureDataSetUp,
                {MessageListenerAttribute(FeatureEvent::ON_LOCK_BEFORE_ROLLING_EFFECT_COMPLETE)})
        .Method("OnShowMSymbolComplete", &PrespinAddMSymbolCmd::OnShowMSymbolComplete,
                {MessageListenerAttribute(FeatureEvent::ON_SHOW_MSYMBOL_COMPLETE)})
        .Method("OnAddMSymbolComplete", &PrespinAddMSymbolCmd::OnAddMSymbolComplete,
                {MessageListenerAttribute(FeatureEvent::ON_ADD_MSYMBOL_COMPLETE)});
}
