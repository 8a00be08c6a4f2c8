/*
 * Turns the ways result of a spin into the win model's data as soon as the spin data are set up,
 * then announces that parsing is done.
 */
#include "slot/framework/win/WinWayParseCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/winmodel/WaysWins.h"

namespace Korvane::Slot {

// Every ways result is a win, whatever it pays.
void WinWayParseCmd::OnSpinDataSetup() {
    // A spin without a ways result stores an empty list, not an empty optional, so the dereference
    // below always has a value.
    winProxy->winParseData =
        spinProxy->wayGameResult ? WaysWins(*spinProxy->wayGameResult, spinProxy->screenSymbol) : WinParseData();
    // An empty list leaves the flag as it was and does not lower it.
    if (!winProxy->winParseData->winInfos.empty()) winProxy->haveWin = true;
    // Sent after the data and the flag are written, so listeners read the finished result.
    if (listener) listener->Broadcast(WinEvent::ON_WIN_DATA_PARSER_COMPLETE);
    // Execute does nothing, so the job is marked complete here.
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::WinWayParseCmd, "Korvane.Slot.WinWayParseCmd") {
    using Korvane::Slot::WinWayParseCmd;
    type.Base<Korvane::ICommand>()
        .Field("winProxy", &WinWayParseCmd::winProxy, {{"inject"}})
        .Field("spinProxy", &WinWayParseCmd::spinProxy, {{"inject"}})
        .Method("OnSpinDataSetup", &WinWayParseCmd::OnSpinDataSetup,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}
