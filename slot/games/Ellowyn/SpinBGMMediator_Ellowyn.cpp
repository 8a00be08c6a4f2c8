/*
 * Ties the spin music to this title's messages and decides when it may play. The recurring-win and
 * reel-effect messages request it, and the effect's end fades it out. CanPlayBGM overrides the
 * condition and reads it from the parsed wins.
 */
#include "slot/games/Ellowyn/SpinBGMMediator_Ellowyn.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/win/SpinBGMView.h"
#include "slot/games/Ellowyn/FeatureEvent.h"
#include "slot/games/Ellowyn/FeatureProxy.h"

namespace Korvane::Slot::Ellowyn {

bool SpinBGMMediator_Ellowyn::CanPlayBGM() const {
    // With no wins parsed there is no scatter trigger to stay silent for.
    if (!winProxy || !winProxy->winParseData || winProxy->winParseData->winInfos.empty()) return true;
    // The first win alone decides; a scatter win further down the list does not stop the music.
    return winProxy->winParseData->winInfos.front().winSymbol != FeatureProxy::kScatterID;
}

}  // namespace Korvane::Slot::Ellowyn

ENGINE_TYPE(Korvane::Slot::Ellowyn::SpinBGMMediator_Ellowyn, "Korvane.Slot.Ellowyn.SpinBGMMediator_Ellowyn") {
    using Korvane::Slot::Ellowyn::FeatureEvent;
    using Korvane::Slot::Ellowyn::SpinBGMMediator_Ellowyn;
    type.Base<Korvane::Slot::SpinBGMViewMediator>()
        .Field("winProxy", &SpinBGMMediator_Ellowyn::winProxy, {{"inject"}})
        .Method("OnStepStart", &SpinBGMMediator_Ellowyn::OnStepStart,
                {MessageListenerAttribute(Korvane::Slot::WinEvent::ON_SHOW_WIN_RECURRING),
                 MessageListenerAttribute(FeatureEvent::REQUEST_REEL_SYMBOL_EFFECT)})
        .Method("OnStepEnd", &SpinBGMMediator_Ellowyn::OnStepEnd,
                {MessageListenerAttribute(FeatureEvent::ON_REEL_SYMBOL_EFFECT_COMPLETED)});
}
