/*
 * Starts the clearing of the winning cells when a count-up ends, and completes when that clearing
 * is reported done. Execute does nothing, so the command waits for ON_SCROLLING_END. A round
 * without a matching symbol completes there and then.
 */
#include "slot/games/Ellowyn/ReelSymbolEffectCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/games/Ellowyn/FeatureEvent.h"

namespace Korvane::Slot::Ellowyn {

void ReelSymbolEffectCmd::OnScrollingEnd() {
    // Back from the free game no cells are cleared. PlayBigWinCmd gets its check message instead
    // and, seeing the same backFromScene, completes without a big win.
    if (gameStateProxy->backFromScene() == GameScene::Free) {
        if (listener) listener->Broadcast(FeatureEvent::REQUEST_BIG_WIN_CHECK);
        SetisJobComplete(true);
    } else if (featureProxy->HasMatchingSymbol()) {
        if (!listener) return SetisJobComplete(true);
        // The win display is cleared before the effect is requested, so it does not stay over
        // cells that are about to shatter.
        listener->Broadcast(WinEvent::REQUEST_CLEAR_WIN);
        // Nothing that shatters the cells listens: the step would never end.
        if (!listener->Broadcast(FeatureEvent::REQUEST_REEL_SYMBOL_EFFECT)) {
            // Does what the overlay's mediator would do at the end of a step. The broadcast also
            // reaches OnReelSymbolEffectCompleted below, which completes this command.
            featureProxy->OnReplaceSymbolEnd();
            listener->Broadcast(FeatureEvent::ON_REEL_SYMBOL_EFFECT_COMPLETED);
        }
    } else {
        SetisJobComplete(true);
    }
}

}  // namespace Korvane::Slot::Ellowyn

ENGINE_TYPE(Korvane::Slot::Ellowyn::ReelSymbolEffectCmd, "Korvane.Slot.Ellowyn.ReelSymbolEffectCmd") {
    using Korvane::Slot::Ellowyn::ReelSymbolEffectCmd;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &ReelSymbolEffectCmd::featureProxy, {{"inject"}})
        .Field("gameStateProxy", &ReelSymbolEffectCmd::gameStateProxy, {{"inject"}})
        .Method("OnScrollingEnd", &ReelSymbolEffectCmd::OnScrollingEnd,
                {MessageListenerAttribute(Korvane::Slot::UIEvent::ON_SCROLLING_END)})
        .Method("OnReelSymbolEffectCompleted", &ReelSymbolEffectCmd::OnReelSymbolEffectCompleted,
                {MessageListenerAttribute(Korvane::Slot::Ellowyn::FeatureEvent::ON_REEL_SYMBOL_EFFECT_COMPLETED)});
}
