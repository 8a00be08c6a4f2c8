/*
 * Turns the full-win messages into calls on the view and picks the presentation from
 * FeatureProxy's symbol id and free-game state. When no view is there it sends the closing
 * messages itself, so the steps that wait for them still go on.
 */
#include "slot/games/Quibbert/FullWinMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/games/Quibbert/FeatureEvent.h"

namespace {

using L = MessageListenerAttribute;
namespace Q = Korvane::Slot::Quibbert;
using QE = Korvane::Slot::Quibbert::FeatureEvent;

}  // namespace

namespace Korvane::Slot::Quibbert {

void FullWinMediator::ShowBaseFullWin() {
    const int32_t id = featureProxy->fullWinSymbolId();
    // An id above M9 is not stored, and changeSymbolID, which the lock grid's colour change reads,
    // keeps its earlier value.
    if (id <= static_cast<int32_t>(SymbolID::M9)) featureProxy->changeSymbolID = id;
    if (!view) {
        if (listener) listener->Broadcast(FeatureEvent::ON_FULLWIN_DONE);
        return;
    }
    if (featureProxy->currentFreeExtendInfo) {
        // With free extend info present, id 0 means the mixed presentation; without it, 0 goes to
        // PlayBaseFullWin like other ids.
        if (id != 0)
            view->PlayBaseFullWin(id);
        else
            view->ShowMixFullWin(0);
        return;
    }
    view->PlayBaseFullWin(id);
}

void FullWinMediator::HideFullWin() {
    if (view) view->HideFullWin();
}

void FullWinMediator::PlayFullSeven() {
    if (view) return view->PlayFullSeven();
    if (!listener) return;
    // The same three messages in the same order as FullWinView::PlayFullSeven sends through its
    // callback.
    listener->Broadcast(FreeBoardEvent::ON_START_BOARD_COMPLETE);
    listener->Broadcast(FeatureEvent::REQUEST_SWITCH_SYMBOL_STATE_FOR_FREEGAME);
    listener->Broadcast(FeatureEvent::REQUEST_SWITCH_BACKGROUND);
}

}  // namespace Korvane::Slot::Quibbert

ENGINE_TYPE(Korvane::Slot::Quibbert::FullWinMediator, "Korvane.Slot.Quibbert.FullWinMediator") {
    using M = Q::FullWinMediator;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        .Method("ShowBaseFullWin", &M::ShowBaseFullWin, {L(QE::REQUEST_SHOW_FULLWIN)})
        .Method("HideFullWin", &M::HideFullWin, {L(QE::REQUEST_HIDE_FULLWIN)})
        .Method("PlayFullSeven", &M::PlayFullSeven, {L(QE::REQUEST_SHOW_FULLSEVEN)});
}
